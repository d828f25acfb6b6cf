#include "engine/audio/AudioEngine.h"

#include "engine/audio/RecordingAudioEngine.h"
#include "engine/base/Director.h"

namespace engine {

namespace {
std::unique_ptr<AudioEngine> s_engine;
bool s_hooked = false;

// The back end goes with the Director, like the other frame-loop singletons, so that every
// test starts from a fresh one.
void hookShutdown() {
    if (s_hooked) {
        return;
    }
    s_hooked = true;
    Director::getInstance()->addShutdownHook([] {
        s_hooked = false;
        AudioEngine::destroyInstance();
    });
}
} // namespace

AudioEngine* AudioEngine::getInstance() {
    if (!s_engine) {
        s_engine = std::make_unique<RecordingAudioEngine>();
        hookShutdown();
    }
    return s_engine.get();
}

void AudioEngine::setInstance(std::unique_ptr<AudioEngine> engine) {
    s_engine = std::move(engine);
    if (s_engine) {
        hookShutdown();
    }
}

void AudioEngine::destroyInstance() {
    s_engine.reset();
}

void AudioEngine::destroyInstanceAtProcessEnd() {
    if (s_engine) {
        s_engine->endWithProcess();
    }
    s_engine.reset();
}

} // namespace engine
