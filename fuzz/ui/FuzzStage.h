#pragma once

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

// A quiet log and a running scene for fuzz targets that put what they read on stage and run
// a few frames of it.
inline engine::Scene* fuzzStage() {
    static engine::Scene* scene = [] {
        engine::setLogSink([](engine::LogLevel, const std::string&, const std::string&) {});
        auto created = engine::Scene::create();
        engine::SceneManager::getInstance()->runWithScene(created.get());
        engine::Director::getInstance()->mainLoop(1.0f / 60);
        return engine::SceneManager::getInstance()->getRunningScene();
    }();
    return scene;
}

inline void fuzzFrames(int count) {
    for (int i = 0; i < count; ++i) {
        engine::Director::getInstance()->mainLoop(1.0f / 60);
    }
}
