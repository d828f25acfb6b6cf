#pragma once

#include "engine/base/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

// A running scene to put nodes on stage, driven frame by frame at 60 frames per second.
class StageTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = engine::Scene::create();
        engine::SceneManager::getInstance()->runWithScene(scene);
    }
    static void frames(int count) { testing_support::runFrames(count); }

    engine::RefPtr<engine::Scene> scene;
};
