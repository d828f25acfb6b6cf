/*
 * Keeps an in-memory log of audio requests plus a little playback state, and makes no sound. Apart
 * from the volume setters, each request builds a Call and hands it to record(), which appends it
 * under the mutex; getCalls() and namesOf() return copies made under the same mutex. The music
 * name, the flags and the effect counter lie outside that lock, so only calls that touch nothing
 * but the log can run on a worker.
 */
#include "engine/audio/RecordingAudioEngine.h"

namespace engine {

RecordingAudioEngine* RecordingAudioEngine::install() {
    auto engine = std::make_unique<RecordingAudioEngine>();
    // Taken before the move, which leaves engine empty. The pointer stays valid until another back
    // end is installed or the instance is destroyed.
    RecordingAudioEngine* raw = engine.get();
    AudioEngine::setInstance(std::move(engine));
    return raw;
}

void RecordingAudioEngine::record(Call call) {
    std::lock_guard<std::mutex> lock(_mutex);
    _calls.push_back(std::move(call));
}

void RecordingAudioEngine::preloadBackgroundMusic(const std::string& name) {
    record({"preloadMusic", name});
}

void RecordingAudioEngine::playBackgroundMusic(const std::string& name, bool loop) {
    _music = name;
    _musicPlaying = true;
    _musicPaused = false;
    record({"music", name, loop});
}

void RecordingAudioEngine::stopBackgroundMusic() {
    // _music keeps its value, so the entry names the track that was stopped; a stop before any
    // play logs an empty name.
    _musicPlaying = false;
    record({"stopMusic", _music});
}

void RecordingAudioEngine::pauseBackgroundMusic() {
    _musicPaused = true;
    record({"pauseMusic", _music});
}

void RecordingAudioEngine::resumeBackgroundMusic() {
    _musicPaused = false;
    record({"resumeMusic", _music});
}

int RecordingAudioEngine::playEffect(const std::string& name, bool loop, float pitch, float pan,
                                     float gain) {
    record({"effect", name, loop, pitch, pan, gain});
    // The first id is 1. clear() leaves the counter alone, so ids do not repeat after it.
    return ++_nextEffect;
}

void RecordingAudioEngine::stopEffect(int id) {
    record({"stopEffect", std::to_string(id)});
}

void RecordingAudioEngine::stopAllEffects() {
    record({"stopAllEffects", ""});
}

void RecordingAudioEngine::pauseAllEffects() {
    record({"pauseAllEffects", ""});
}

void RecordingAudioEngine::resumeAllEffects() {
    record({"resumeAllEffects", ""});
}

void RecordingAudioEngine::preloadEffect(const std::string& name) {
    record({"preloadEffect", name});
}

void RecordingAudioEngine::unloadEffect(const std::string& name) {
    record({"unloadEffect", name});
}

std::vector<RecordingAudioEngine::Call> RecordingAudioEngine::getCalls() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _calls;
}

std::vector<std::string> RecordingAudioEngine::namesOf(const std::string& what) const {
    std::lock_guard<std::mutex> lock(_mutex);
    std::vector<std::string> names;
    for (const auto& call : _calls) {
        if (call.what == what) {
            names.push_back(call.name);
        }
    }
    return names;
}

void RecordingAudioEngine::clear() {
    std::lock_guard<std::mutex> lock(_mutex);
    _calls.clear();
}

} // namespace engine
