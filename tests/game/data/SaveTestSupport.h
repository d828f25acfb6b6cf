/*
 * Common ground for the save tests: a target that keeps what it is given, a delegate that notes
 * its calls, and a fixture that sets up and clears the managers. A test fills a counter's `state`,
 * saves, calls restart() and then compares `decoded` of the counter that the load made.
 */
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/io/FileUtils.h"
#include "game/core/EventCenter.h"
#include "game/data/SaveDataTarget.h"
#include "game/data/SaveDataTargetRef.h"
#include "game/data/SaveManager.h"
#include "game/data/SaveManagerDelegate.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace save_test {

// A save target whose row is whatever the test puts into `state`.
class Counter : public engine::Ref, public SaveDataTarget {
public:
    explicit Counter(int key = 0) : key(key) {}
    // `state` is left alone, so a loaded counter would save an empty row until a test fills it.
    void decode(const engine::VariantMap& row) override {
        decoded = row;
        decodedOnThread = std::this_thread::get_id();
    }
    void encode(engine::VariantMap& row) override { row = state; }

    int key;
    engine::VariantMap state;
    engine::VariantMap decoded;
    std::thread::id decodedOnThread;
};

// The counter's own key stays 0; the row key is the one given to addSaveDataTarget.
inline engine::RefPtr<Counter> counter(engine::VariantMap state) {
    auto c = engine::makeRef<Counter>();
    c->state = std::move(state);
    return c;
}

class RecordingDelegate : public SaveManagerDelegate {
public:
    void onSaveManagerLoadSaveDataFinish(bool saveExists) override {
        calls.push_back(saveExists ? "load:true" : "load:false");
        thread = std::this_thread::get_id();
    }
    void onSaveManagerSaveAllTargetFinish() override { calls.push_back("save"); }
    std::vector<std::string> calls;
    // Set by load reports only.
    std::thread::id thread;
};

// Every test saves into its own folder and registers the kinds "Player" and "Level" as
// counters; the registrations and singletons go away afterwards.
class SaveFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::getInstance()->setWritablePath(dir.path());
        for (const char* kind : {"Player", "Level"}) {
            SaveDataTarget::registerSaveDataTargetKind(
                kind, [](int key) { return SaveDataTargetRef::of(engine::makeRef<Counter>(key)); });
        }
    }
    void TearDown() override {
        // The manager goes first, as it finishes pending writes and lets go of its targets while
        // the folder is still there.
        SaveManager::destroyInstance();
        SaveDataTarget::unregisterSaveDataTargetKind("Player");
        SaveDataTarget::unregisterSaveDataTargetKind("Level");
        Event_NS::EventCenter::destoryInstance();
    }

    SaveManager* manager() { return SaveManager::getInstance(); }
    // A fresh manager, as after a restart.
    SaveManager* restart() {
        // Pointers to targets that only the old manager held are dead after this.
        SaveManager::destroyInstance();
        return SaveManager::getInstance();
    }
    Counter* saved(const std::string& table, int key) {
        return manager()->getSaveDataTargetAs<Counter>(table, key);
    }
    std::string savePath() const { return dir.file("save.data"); }
    std::string fileText(const std::string& path) const {
        return engine::FileUtils::readFile(path).value_or("<missing>");
    }
    // Runs frames until `done` holds, giving the worker real time.
    template <typename Done>
    void runFramesUntil(Done done) {
        // Gives up after 5000 rounds, at least 5 seconds, without failing by itself, so callers
        // have to check the result afterwards.
        for (int i = 0; i < 5000 && !done(); ++i) {
            testing_support::runFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    testing_support::TempDir dir;
};

} // namespace save_test
