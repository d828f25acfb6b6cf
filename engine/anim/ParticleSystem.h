#pragma once

#include "engine/anim/Particle.h"
#include "engine/base/Variant.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

#include <random>
#include <string>
#include <vector>

namespace engine {

// A particle system of the quad kind, set up from a particle-designer property list: in
// gravity mode particles fly from the emitter under gravity, radial and tangential
// acceleration; in radius mode they circle it while the radius changes. Particles are emitted
// at the emission rate while the system is active; after `duration` seconds (-1: never) it
// stops emitting, and once the last particle has died a system set to remove itself leaves
// its parent. It runs on its per-frame update while on stage; subclasses extend update(),
// calling this one first. Randomness comes from the system's own generator (seedable), never
// from the clock.
class ParticleSystem : public Node {
public:
    enum class Mode { GRAVITY = 0, RADIUS = 1 };
    // Free: particles stay where they were emitted in the world when the system moves.
    // Relative: they stay put in the parent's space. Grouped: they move with the system.
    enum class PositionType { FREE = 0, RELATIVE = 1, GROUPED = 2 };
    static constexpr float DURATION_INFINITY = -1.0f;
    static constexpr float START_SIZE_EQUAL_TO_END_SIZE = -1.0f;
    static constexpr float START_RADIUS_EQUAL_TO_END_RADIUS = -1.0f;
    static constexpr int kMaxParticles = 10000;

    // From a property-list file (through FileUtils); an unreadable file gives an empty,
    // inactive system (and a log line).
    static RefPtr<ParticleSystem> create(const std::string& plistFile);
    // `folder` is where texture file names are looked up first (the plist's folder).
    static RefPtr<ParticleSystem> createWithDictionary(const VariantMap& dictionary,
                                                       const std::string& folder = "");
    static RefPtr<ParticleSystem> createWithTotalParticles(int count);
    ParticleSystem();

    // Reads every known key (missing keys keep their defaults); returns false when the
    // dictionary is empty.
    bool initWithDictionary(const VariantMap& dictionary, const std::string& folder);

    void resetSystem();
    void stopSystem();
    bool isActive() const { return _active; }
    bool isFull() const { return int(_particles.size()) >= _totalParticles; }
    int getParticleCount() const { return int(_particles.size()); }
    std::vector<Particle>& getParticles() { return _particles; }
    const std::vector<Particle>& getParticles() const { return _particles; }

    void setAutoRemoveOnFinish(bool remove) { _autoRemoveOnFinish = remove; }
    bool isAutoRemoveOnFinish() const { return _autoRemoveOnFinish; }
    void setRandomSeed(uint32_t seed) { _random.seed(seed); }

    // Emission.
    int getTotalParticles() const { return _totalParticles; }
    void setTotalParticles(int count);
    float getEmissionRate() const { return _emissionRate; }
    void setEmissionRate(float rate) { _emissionRate = rate > 0 ? rate : 0.0f; }
    float getDuration() const { return _duration; }
    void setDuration(float seconds) { _duration = seconds; }
    float getLife() const { return _life; }
    void setLife(float life) { _life = life; }
    float getLifeVar() const { return _lifeVar; }
    void setLifeVar(float v) { _lifeVar = v; }
    Mode getEmitterMode() const { return _mode; }
    void setEmitterMode(Mode mode) { _mode = mode; }
    PositionType getPositionType() const { return _positionType; }
    void setPositionType(PositionType type) { _positionType = type; }
    const Vec2& getSourcePosition() const { return _sourcePosition; }
    void setSourcePosition(const Vec2& p) { _sourcePosition = p; }
    const Vec2& getPosVar() const { return _posVar; }
    void setPosVar(const Vec2& v) { _posVar = v; }
    float getAngle() const { return _angle; }
    void setAngle(float degrees) { _angle = degrees; }
    float getAngleVar() const { return _angleVar; }
    void setAngleVar(float degrees) { _angleVar = degrees; }

    // Looks.
    float getStartSize() const { return _startSize; }
    void setStartSize(float size) { _startSize = size; }
    float getStartSizeVar() const { return _startSizeVar; }
    void setStartSizeVar(float v) { _startSizeVar = v; }
    float getEndSize() const { return _endSize; }
    void setEndSize(float size) { _endSize = size; }
    float getEndSizeVar() const { return _endSizeVar; }
    void setEndSizeVar(float v) { _endSizeVar = v; }
    const Color4F& getStartColor() const { return _startColor; }
    void setStartColor(const Color4F& c) { _startColor = c; }
    const Color4F& getStartColorVar() const { return _startColorVar; }
    void setStartColorVar(const Color4F& c) { _startColorVar = c; }
    const Color4F& getEndColor() const { return _endColor; }
    void setEndColor(const Color4F& c) { _endColor = c; }
    const Color4F& getEndColorVar() const { return _endColorVar; }
    void setEndColorVar(const Color4F& c) { _endColorVar = c; }
    float getStartSpin() const { return _startSpin; }
    void setStartSpin(float degrees) { _startSpin = degrees; }
    float getStartSpinVar() const { return _startSpinVar; }
    void setStartSpinVar(float v) { _startSpinVar = v; }
    float getEndSpin() const { return _endSpin; }
    void setEndSpin(float degrees) { _endSpin = degrees; }
    float getEndSpinVar() const { return _endSpinVar; }
    void setEndSpinVar(float v) { _endSpinVar = v; }
    const BlendFunc& getBlendFunc() const { return _blend; }
    void setBlendFunc(const BlendFunc& blend) { _blend = blend; }
    Texture2D* getTexture() const { return _picture.texture.get(); }
    void setTexture(Texture2D* texture) { _picture = SpriteFrame::wholeOf(texture); }
    // A picture of a sprite sheet: its particles draw from the sheet's texture.
    void setSpriteFrame(const SpriteFrame& picture) { _picture = picture; }
    const SpriteFrame& getSpriteFrame() const { return _picture; }

    // Gravity mode.
    const Vec2& getGravity() const { return _gravity; }
    void setGravity(const Vec2& g) { _gravity = g; }
    float getSpeed() const { return _speed; }
    void setSpeed(float speed) { _speed = speed; }
    float getSpeedVar() const { return _speedVar; }
    void setSpeedVar(float v) { _speedVar = v; }
    float getRadialAccel() const { return _radialAccel; }
    void setRadialAccel(float a) { _radialAccel = a; }
    float getRadialAccelVar() const { return _radialAccelVar; }
    void setRadialAccelVar(float v) { _radialAccelVar = v; }
    float getTangentialAccel() const { return _tangentialAccel; }
    void setTangentialAccel(float a) { _tangentialAccel = a; }
    float getTangentialAccelVar() const { return _tangentialAccelVar; }
    void setTangentialAccelVar(float v) { _tangentialAccelVar = v; }
    bool getRotationIsDir() const { return _rotationIsDir; }
    void setRotationIsDir(bool on) { _rotationIsDir = on; }

    // Radius mode.
    float getStartRadius() const { return _startRadius; }
    void setStartRadius(float r) { _startRadius = r; }
    float getStartRadiusVar() const { return _startRadiusVar; }
    void setStartRadiusVar(float v) { _startRadiusVar = v; }
    float getEndRadius() const { return _endRadius; }
    void setEndRadius(float r) { _endRadius = r; }
    float getEndRadiusVar() const { return _endRadiusVar; }
    void setEndRadiusVar(float v) { _endRadiusVar = v; }
    float getRotatePerSecond() const { return _rotatePerSecond; }
    void setRotatePerSecond(float degrees) { _rotatePerSecond = degrees; }
    float getRotatePerSecondVar() const { return _rotatePerSecondVar; }
    void setRotatePerSecondVar(float v) { _rotatePerSecondVar = v; }

    void onEnter() override;
    void onExit() override;
    void update(float delta) override;
    void draw(Renderer& renderer, const AffineTransform& transform,
              const DisplayState& state) override;

protected:
    ~ParticleSystem() override;

    // A number from -1 to 1.
    float random11();
    bool addParticle();
    virtual void initParticle(Particle& particle);
    void moveParticle(Particle& particle, float delta);
    // Where a particle's startPos lies now, in the same space as startPos.
    Vec2 currentOrigin() const;

private:
    void emit(float delta);
    void initGravity(Particle& particle);
    void initRadius(Particle& particle);

    std::vector<Particle> _particles;
    int _totalParticles = 0;
    float _emissionRate = 0.0f;
    float _emitCounter = 0.0f;
    float _elapsed = 0.0f;
    float _duration = DURATION_INFINITY;
    float _life = 0.0f, _lifeVar = 0.0f;
    Mode _mode = Mode::GRAVITY;
    PositionType _positionType = PositionType::FREE;
    Vec2 _sourcePosition, _posVar;
    float _angle = 0.0f, _angleVar = 0.0f;
    float _startSize = 0.0f, _startSizeVar = 0.0f;
    float _endSize = START_SIZE_EQUAL_TO_END_SIZE, _endSizeVar = 0.0f;
    Color4F _startColor, _startColorVar{0, 0, 0, 0}, _endColor, _endColorVar{0, 0, 0, 0};
    float _startSpin = 0.0f, _startSpinVar = 0.0f, _endSpin = 0.0f, _endSpinVar = 0.0f;
    Vec2 _gravity;
    float _speed = 0.0f, _speedVar = 0.0f;
    float _radialAccel = 0.0f, _radialAccelVar = 0.0f;
    float _tangentialAccel = 0.0f, _tangentialAccelVar = 0.0f;
    bool _rotationIsDir = false;
    float _startRadius = 0.0f, _startRadiusVar = 0.0f;
    float _endRadius = START_RADIUS_EQUAL_TO_END_RADIUS, _endRadiusVar = 0.0f;
    float _rotatePerSecond = 0.0f, _rotatePerSecondVar = 0.0f;
    BlendFunc _blend;
    SpriteFrame _picture;
    std::minstd_rand _random;
    bool _active = true;
    bool _autoRemoveOnFinish = false;
};

} // namespace engine
