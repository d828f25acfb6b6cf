// Every particle system the game can ask for reads cleanly with its picture, the pool lists
// the systems the battle takes from it, and each system still shows under the pool's rule
// that the emission rate is the particle count over the life.
#include "engine/anim/ParticleSystem.h"
#include "engine/io/FileUtils.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

using engine::FileUtils;
using engine::ParticleSystem;
using engine::RefPtr;

namespace {

struct ParticleUse {
    std::string name; // under effects/
    bool pooled;      // the code takes it from the particle pool by this name
    bool endless;     // runs until it is stopped or its emission time is set
};

// Juice drops and score stars are bursts the code drives further; portal motes, special
// fruit halos and the trails run for as long as their owner.
const std::vector<ParticleUse> kUses = {
    {"juice.plist", true, false},
    {"star.plist", true, false},
    {"convert.plist", true, true},
    {"pineapple1.plist", true, false},
    {"pineapple2.plist", true, false},
    {"gateway.plist", true, true},
    {"plusTime1.plist", true, true},
    {"plusTime2.plist", true, false},
    {"ice.plist", true, false},
    {"snow.plist", true, false},
    {"roachRemove.plist", true, false},
    {"specialFruitArea.plist", false, true},
    {"specialFruitMultiColor1.plist", false, true},
    {"specialFruitMultiColor2.plist", false, true},
    {"cirrus.plist", false, false},
    {"purpleCirrus.plist", false, false},
    {"getstar.plist", false, false},
    {"leaf.plist", false, true},
    {"bubbleBreak.plist", false, false},
};

class ParticleNamesTest : public ::testing::Test {
protected:
    void SetUp() override {
        FileUtils::getInstance()->setSearchPaths({testing_support::sourceDir() + "/publish"});
    }
};

TEST_F(ParticleNamesTest, EverySystemReadsCleanlyWithItsPicture) {
    for (const ParticleUse& use : kUses) {
        SCOPED_TRACE(use.name);
        testing_support::LogCapture logs;
        RefPtr<ParticleSystem> system = ParticleSystem::create("effects/" + use.name);
        EXPECT_NE(system->getTexture(), nullptr);
        EXPECT_GT(system->getTotalParticles(), 0);
        EXPECT_GT(system->getLife(), 0.0f);
        EXPECT_EQ(system->getDuration() == ParticleSystem::DURATION_INFINITY, use.endless);
        EXPECT_TRUE(logs.lines().empty()) << logs.joined();
    }
}

TEST_F(ParticleNamesTest, ThePoolHoldsWhatTheBattleTakesFromIt) {
    engine::VariantMap pool =
        FileUtils::getInstance()->getValueMapFromFile("effects/effects.plist");
    for (const auto& [name, count] : pool) {
        EXPECT_TRUE(FileUtils::getInstance()->isFileExist("effects/" + name)) << name;
        EXPECT_TRUE(count.isNumber()) << name;
        EXPECT_GE(count.asInt(), 1) << name;
        // Every pooled system is built during the loading; a cascade's stars peak near 110.
        EXPECT_LE(count.asInt(), 128) << name << ": every pooled system is built at start-up";
    }
    for (const ParticleUse& use : kUses) {
        if (use.pooled) {
            EXPECT_TRUE(pool.count(use.name)) << use.name << " is taken from the pool";
        }
    }
}

TEST_F(ParticleNamesTest, EachSystemShowsWhenItsRateIsCountOverLife) {
    const float dt = 1.0f / 60.0f;
    for (const ParticleUse& use : kUses) {
        SCOPED_TRACE(use.name);
        RefPtr<ParticleSystem> system = ParticleSystem::create("effects/" + use.name);
        system->setRandomSeed(1);
        system->setEmissionRate(float(system->getTotalParticles()) / system->getLife());
        // A burst is judged when its emission is over; a steady emitter once its first
        // particles have lived their life (the map's leaves drift for seconds).
        float until =
            use.endless ? std::min(system->getLife(), 5.0f) : system->getDuration() + 2 * dt;
        int most = 0;
        for (float t = 0; t < until; t += dt) {
            system->update(dt);
            most = std::max(most, system->getParticleCount());
        }
        EXPECT_GE(most, 4) << "too few particles to read as an effect";
        EXPECT_LE(most, 400) << "more particles than a phone should draw for one effect";
    }
}

TEST_F(ParticleNamesTest, JuiceAndScoreStarsSlowDownBeforeTheCodeTakesOver) {
    // The juice falls and the stars fly to the score bar once the radial deceleration has
    // stopped them: -speed / radial acceleration must be a short positive time.
    for (std::string name : {"juice.plist", "star.plist"}) {
        SCOPED_TRACE(name);
        RefPtr<ParticleSystem> system = ParticleSystem::create("effects/" + name);
        ASSERT_EQ(system->getEmitterMode(), ParticleSystem::Mode::GRAVITY);
        ASSERT_LT(system->getRadialAccel(), 0.0f);
        float stop = -system->getSpeed() / system->getRadialAccel();
        EXPECT_GT(stop, 0.1f);
        EXPECT_LT(stop, 0.6f);
        EXPECT_GT(system->getLife(), stop) << "the particles must live past the turn";
    }
}

TEST_F(ParticleNamesTest, PreloadedPicturesExist) {
    engine::VariantMap preloads =
        FileUtils::getInstance()->getValueMapFromFile("config/Preloads.plist");
    ASSERT_TRUE(preloads.count("Textures"));
    std::vector<std::string> others;
    for (const auto& entry : preloads.at("Textures").asValueVector()) {
        const std::string& name = entry.asString();
        if (name.rfind("effects/", 0) == 0) {
            EXPECT_TRUE(FileUtils::getInstance()->isFileExist(name)) << name;
        } else if (!FileUtils::getInstance()->isFileExist(name)) {
            others.push_back(name);
        }
    }
    std::string missing;
    for (const std::string& name : others) {
        missing += " " + name;
    }
    // The board's pictures and the digit strips come from the pictures and ui domains; until
    // both are in, say what waits.
    const std::string sources = testing_support::sourceDir() + "/assets-src/";
    if (!(std::filesystem::exists(sources + "pictures/build") &&
          std::filesystem::exists(sources + "ui/build")) &&
        !others.empty()) {
        GTEST_SKIP() << "waiting for the pictures domain:" << missing;
    }
    EXPECT_TRUE(others.empty()) << "preloaded but missing:" << missing;
}

} // namespace
