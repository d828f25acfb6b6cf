#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Variant.h"

#include <list>
#include <map>
#include <string>

namespace engine {
class ParticleSystem;
}

// Hands out the battle's particle systems. The systems named in "effects/effects.plist" are
// parsed and built once and reused, so a battle makes none while the pool suffices; every
// system handed out emits at a rate scaled to the frame rate measured on this device, down to
// nothing at 20 frames per second or fewer.
class EffectManager : public engine::Ref {
public:
    static constexpr const char* kPoolFile = "effects/effects.plist";
    static constexpr const char* kFolder = "effects/";

    static EffectManager* getInstance();
    static EffectManager* getInstanceIfAny();
    static void destroyInstance();

    // A system of "effects/" + fileName ready to be added to a parent: a free pooled one
    // (restarted as its file has it), or a new one when all are on the stage or the name has
    // no pool. A pooled system is free again once it is off the stage.
    engine::RefPtr<engine::ParticleSystem> getParticalSystemByFileName(const std::string& fileName);
    // "juice.plist" and "star.plist" get their own kinds, every other name a plain system.
    static engine::RefPtr<engine::ParticleSystem>
    createParticleSystemWithName(const std::string& name, const engine::VariantMap& definition);

    // Emission rate = total particles / life x rate factor; a factor of 0 (not measured, or
    // measured at 20 frames per second or fewer) starts a measurement and counts as 1 meanwhile.
    engine::ParticleSystem* getRatedParticle(engine::ParticleSystem* system);
    // Counts frames until their times add up to one second, then sets the factor.
    void testFrameRate();
    bool isMeasuring() const { return _measuring; }
    float getRateFactor() const { return _rateFactor; }

    size_t getPoolSize(const std::string& fileName) const;
    // Systems made after the pool was built (pool exhausted, or a name without a pool).
    int getCreatedSystemCount() const { return _createdSystems; }
    // The same by file name.
    const std::map<std::string, int>& getCreatedSystemCounts() const { return _createdByName; }
    // The most pooled systems of each name on the stage at once (counted at hand-outs; a pool
    // that ran short counts as full).
    const std::map<std::string, int>& getPeakPooledInUse() const { return _peakInUse; }

    EffectManager();

protected:
    ~EffectManager() override;

private:
    void loadPool();
    void onMeasuredFrame();
    engine::ParticleSystem* takeFreePooled(const std::string& fileName);
    void notePooledInUse(const std::string& fileName);
    void restart(engine::ParticleSystem& system, const std::string& fileName) const;

    std::map<std::string, engine::VariantMap> _definitions;
    std::map<std::string, std::list<engine::RefPtr<engine::ParticleSystem>>> _pool;
    float _rateFactor = 0.0f;
    int _frames = 0;
    double _time = 0.0;
    bool _measuring = false;
    int _createdSystems = 0;
    std::map<std::string, int> _createdByName;
    std::map<std::string, int> _peakInUse;
};
