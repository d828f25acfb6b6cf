/*
 * Supplies particle systems from pools built once from the parsed files, and makes a new one when
 * no pooled system is free. A request notes the pool's use, restarts a free system or builds one,
 * then sets its emission rate. Having no parent is what marks a pooled system as free, so taking
 * it off the stage returns it without any call. The rate factor comes from counting frames for one
 * second, started by the first request that finds the factor at 0.
 */
#include "game/battle/view/EffectManager.h"

#include "engine/anim/ParticleDefinition.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/base/SingletonRef.h"
#include "engine/io/FileUtils.h"
#include "game/battle/view/FruitJuiceEffect.h"
#include "game/battle/view/ScoreEffect.h"

#include <algorithm>

using engine::ParticleSystem;
using engine::RefPtr;

namespace {
constexpr const char* TAG = "EffectManager";
constexpr const char* kMeasureKey = "testFrameRate";
// Frame times are summed in double; a sum within this of one second has reached it.
constexpr double kSecondTolerance = 1e-6;

// Not released at exit: the textures and scenes it reaches are gone by then (see
// CompositionRoot::shutdown).
engine::SingletonRef<EffectManager>& instance() {
    static engine::SingletonRef<EffectManager> manager;
    return manager;
}

engine::Scheduler* scheduler() {
    return engine::Director::getInstance()->getScheduler();
}
} // namespace

EffectManager* EffectManager::getInstance() {
    return instance().getOrCreate([] { return new EffectManager; });
}

EffectManager* EffectManager::getInstanceIfAny() {
    return instance().get();
}

void EffectManager::destroyInstance() {
    instance().reset();
}

EffectManager::EffectManager() {
    loadPool();
}

EffectManager::~EffectManager() = default;

void EffectManager::loadPool() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const engine::VariantMap sizes = files->getValueMapFromFile(kPoolFile);
    if (sizes.empty()) {
        ORCHARD_LOGW(TAG, "no pool sizes in %s: every particle system is made when asked for",
                     kPoolFile);
    }
    for (const auto& [name, count] : sizes) {
        // Parsed once here; the pooled systems, later restarts and extra systems are all set up
        // from this one map.
        engine::VariantMap definition = files->getValueMapFromFile(kFolder + name);
        if (definition.empty()) {
            ORCHARD_LOGW(TAG, "pooled particle file %s%s cannot be read; it is not pooled", kFolder,
                         name.c_str());
            // The name gets neither a pool nor a definition, so a request for it goes to
            // ParticleSystem::create with the file's path.
            continue;
        }
        // A count of 0 still stores the definition, so requests for that name build new systems
        // without reading the file again.
        const int n = std::clamp(count.asInt(), 0, 1000);
        auto& systems = _pool[name];
        for (int i = 0; i < n; ++i) {
            systems.push_back(createParticleSystemWithName(name, definition));
        }
        // Moved only after the loop, which still builds systems from it.
        _definitions.emplace(name, std::move(definition));
    }
}

RefPtr<ParticleSystem>
EffectManager::createParticleSystemWithName(const std::string& name,
                                            const engine::VariantMap& definition) {
    RefPtr<ParticleSystem> system;
    if (name == "juice.plist") {
        system = engine::makeAutoreleased<FruitJuiceEffect>();
    } else if (name == "star.plist") {
        system = engine::makeAutoreleased<ScoreEffect>();
    } else {
        system = engine::makeAutoreleased<ParticleSystem>();
    }
    system->initWithDictionary(definition, kFolder);
    return system;
}

ParticleSystem* EffectManager::takeFreePooled(const std::string& fileName) {
    auto found = _pool.find(fileName);
    if (found == _pool.end()) {
        return nullptr;
    }
    for (const auto& system : found->second) {
        // A system handed out but not yet added to a parent still counts as free. The caller must
        // add it before asking for the same name again, or it gets the same system twice.
        if (!system->getParent()) {
            return system.get();
        }
    }
    return nullptr;
}

void EffectManager::restart(ParticleSystem& system, const std::string& fileName) const {
    // Whatever the last user changed (emission time, gravity, picture, motion, actions left
    // over from a screen that went away) goes back to the file's look.
    system.cleanup();
    // A user may have turned this on, as EffectPlayer::playScoreStars does.
    system.setAutoRemoveOnFinish(false);
    system.setPosition(0, 0);
    system.setRotation(0);
    system.setScale(1);
    system.setVisible(true);
    system.setOpacity(255);
    // loadPool() stores a definition for each name it pools, so at() finds one for any system that
    // came from a pool. The file's values go in before resetSystem() starts the emission over.
    engine::ParticleDefinition::apply(_definitions.at(fileName), kFolder, system);
    system.resetSystem();
}

void EffectManager::notePooledInUse(const std::string& fileName) {
    auto found = _pool.find(fileName);
    if (found == _pool.end()) {
        return;
    }
    const auto inUse = std::count_if(found->second.begin(), found->second.end(),
                                     [](const auto& system) { return system->getParent(); });
    // The count is taken before this hand-out, hence the + 1: with two of five systems on the
    // stage the peak becomes at least 3. A name seen for the first time starts from 0.
    int& peak = _peakInUse[fileName];
    peak = std::max(peak, static_cast<int>(inUse) + 1);
}

RefPtr<ParticleSystem> EffectManager::getParticalSystemByFileName(const std::string& fileName) {
    notePooledInUse(fileName);
    RefPtr<ParticleSystem> system;
    if (ParticleSystem* free = takeFreePooled(fileName)) {
        restart(*free, fileName);
        system = free;
    } else {
        auto definition = _definitions.find(fileName);
        // A pooled name whose systems are all on the stage is built from the stored definition;
        // only an unknown name goes back to its file.
        system = definition != _definitions.end()
                     ? createParticleSystemWithName(fileName, definition->second)
                     : ParticleSystem::create(kFolder + fileName);
        ++_createdSystems;
        ++_createdByName[fileName];
    }
    // Comes after the restart or creation, so that neither can replace the scaled rate.
    getRatedParticle(system.get());
    return system;
}

ParticleSystem* EffectManager::getRatedParticle(ParticleSystem* system) {
    // The clamp in onMeasuredFrame() yields exactly 0 on a slow device, so the next request
    // measures again. Setting 1 here keeps requests made during the measurement from coming this
    // way.
    if (_rateFactor == 0.0f) {
        testFrameRate();
        _rateFactor = 1.0f;
    }
    const float life = system->getLife();
    // 100 particles with a life of 2 seconds give 50 a second, or 25 at a factor of 0.5. A life of
    // 0 or less would break the division, so the total itself serves as the rate.
    const float perSecond = life > 0 ? static_cast<float>(system->getTotalParticles()) / life
                                     : static_cast<float>(system->getTotalParticles());
    system->setEmissionRate(perSecond * _rateFactor);
    return system;
}

void EffectManager::testFrameRate() {
    // A direct call during a measurement must not set the running counts back to 0.
    if (_measuring) {
        return;
    }
    _measuring = true;
    _frames = 0;
    _time = 0.0;
    // The measurement keeps the manager alive until it ends (or the frame loop goes).
    RefPtr<EffectManager> self(this);
    scheduler()->schedule([self](float) { self->onMeasuredFrame(); }, this, 0.0f, false,
                          kMeasureKey);
}

void EffectManager::onMeasuredFrame() {
    // The frame's own time, not the game clock's (which --speed scales).
    ++_frames;
    _time += engine::Director::getInstance()->getDeltaTime();
    // Rounding can leave the sum just short of 1: adding 0.1 ten times in double gives
    // 0.9999999999999999, which the tolerance accepts.
    if (_time + kSecondTolerance < 1.0) {
        return;
    }
    _measuring = false;
    scheduler()->unschedule(kMeasureKey, this);
    // 60 frames or more give 1, 40 give 0.5, and 20 or fewer give 0. Rates already set on systems
    // stay as they are; the new factor counts from the next getRatedParticle() call.
    _rateFactor = std::clamp(static_cast<float>(_frames) * 0.025f - 0.5f, 0.0f, 1.0f);
    ORCHARD_LOGI(TAG, "%d frames in the first second: particle rate factor %.3f", _frames,
                 static_cast<double>(_rateFactor));
}

size_t EffectManager::getPoolSize(const std::string& fileName) const {
    auto found = _pool.find(fileName);
    return found == _pool.end() ? 0 : found->second.size();
}
