// The battle's effects: the particle pool and its rating, the juice and the score stars, the
// spiral of a fruit sucked into a multi-colour detonation, and where and when the board's
// effects show on a real battle screen.
#include "BattleScreenFixture.h"

#include "engine/anim/Armature.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/base/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/battle/flow/ProcessBattle.h"
#include "game/battle/model/Battle.h"
#include "game/battle/model/BattleScoreChangeEvent.h"
#include "game/battle/model/Fruit.h"
#include "game/battle/model/Grid.h"
#include "game/battle/model/GridGroupArea.h"
#include "game/battle/model/GridGroupLineH.h"
#include "game/battle/model/GridGroupLineV.h"
#include "game/battle/model/GridGroupSameColor.h"
#include "game/battle/view/BattleScene.h"
#include "game/battle/view/BattleUILayer.h"
#include "game/battle/view/EffectManager.h"
#include "game/battle/view/EffectPlayer.h"
#include "game/battle/view/FruitJuiceEffect.h"
#include "game/battle/view/FruitRemoveByPineappleAction.h"
#include "game/battle/view/GroupEffects.h"
#include "game/battle/view/MovecellBehavour.h"
#include "game/battle/view/ScoreEffect.h"
#include "game/core/ProcessActionManager.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

using engine::ParticleSystem;
using engine::RefPtr;
using engine::Vec2;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A particle file of `count` particles living `life` seconds, drawing plain colour.
std::string particleFile(int count, float life, float duration) {
    return "<plist version=\"1.0\"><dict>"
           "<key>maxParticles</key><integer>" +
           std::to_string(count) + "</integer><key>particleLifespan</key><real>" +
           std::to_string(life) + "</real><key>duration</key><real>" + std::to_string(duration) +
           "</real><key>speed</key><real>10</real></dict></plist>";
}

void write(const std::string& path, const std::string& text) {
    std::ofstream(path) << text;
}

// A stage running on the manual clock, and a fresh manager over a folder of particle files.
class EffectManagerTest : public testing::Test {
protected:
    EffectManagerTest() {
        const std::string effects = folder.file("effects");
        std::filesystem::create_directories(effects);
        write(effects + "/effects.plist",
              "<plist version=\"1.0\"><dict><key>a.plist</key><integer>2</integer>"
              "<key>broken.plist</key><integer>3</integer></dict></plist>");
        write(effects + "/a.plist", particleFile(100, 2.0f, 0.5f));
        write(effects + "/b.plist", particleFile(30, 1.0f, -1.0f));
        write(effects + "/broken.plist", "<plist><dict><key>");
        engine::FileUtils::getInstance()->setSearchPaths({folder.path()});
        stage = engine::Scene::create();
        engine::SceneManager::getInstance()->runWithScene(stage.get());
        testing_support::runFrames(1);
    }
    ~EffectManagerTest() override {
        stage = nullptr;
        EffectManager::destroyInstance();
        testing_support::resetEngine();
    }
    // Frames at `fps` until the manager has measured.
    static void measureAt(float fps) {
        for (int i = 0; i < 200 && EffectManager::getInstance()->isMeasuring(); ++i) {
            testing_support::runFrames(1, 1.0f / fps);
        }
        ASSERT_FALSE(EffectManager::getInstance()->isMeasuring());
    }

    testing_support::TempDir folder;
    RefPtr<engine::Scene> stage;
};

TEST_F(EffectManagerTest, ThePoolHandsOutFreeSystemsAndMakesNewOnesWithoutGrowing) {
    EffectManager* manager = EffectManager::getInstance();
    EXPECT_EQ(manager->getPoolSize("a.plist"), 2u);
    EXPECT_EQ(manager->getPoolSize("broken.plist"), 0u) << "an unreadable file is not pooled";
    RefPtr<ParticleSystem> first = manager->getParticalSystemByFileName("a.plist");
    stage->addChild(first.get());
    RefPtr<ParticleSystem> second = manager->getParticalSystemByFileName("a.plist");
    stage->addChild(second.get());
    EXPECT_NE(first, second);
    EXPECT_EQ(manager->getCreatedSystemCount(), 0);

    RefPtr<ParticleSystem> extra = manager->getParticalSystemByFileName("a.plist");
    EXPECT_NE(extra, first);
    EXPECT_NE(extra, second);
    EXPECT_EQ(extra->getTotalParticles(), 100);
    EXPECT_EQ(manager->getPoolSize("a.plist"), 2u);
    EXPECT_EQ(manager->getCreatedSystemCount(), 1);

    RefPtr<ParticleSystem> unlisted = manager->getParticalSystemByFileName("b.plist");
    EXPECT_EQ(unlisted->getTotalParticles(), 30);
    EXPECT_EQ(manager->getCreatedSystemCount(), 2);

    // Used, changed and taken off the stage: handed out again as the file has it.
    first->setDuration(9.0f);
    first->setAutoRemoveOnFinish(true);
    testing_support::runFrames(20);
    ASSERT_GT(first->getParticleCount(), 0);
    first->removeFromParent();
    RefPtr<ParticleSystem> again = manager->getParticalSystemByFileName("a.plist");
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->getParticleCount(), 0);
    EXPECT_TRUE(again->isActive());
    EXPECT_FLOAT_EQ(again->getDuration(), 0.5f);
    EXPECT_FALSE(again->isAutoRemoveOnFinish());
    EXPECT_EQ(manager->getCreatedSystemCount(), 2);
}

TEST_F(EffectManagerTest, TheFrameRateOfTheFirstSecondScalesEmission) {
    struct Case {
        float fps;
        float factor;
        float rate; // Of the 100-particle, 2-second system handed out after the measurement.
    };
    for (const Case& c : {Case{60, 1.0f, 50.0f}, Case{40, 0.5f, 25.0f}, Case{30, 0.25f, 12.5f},
                          Case{20, 0.0f, 50.0f}}) {
        SCOPED_TRACE(c.fps);
        EffectManager::destroyInstance();
        EffectManager* manager = EffectManager::getInstance();
        EXPECT_FLOAT_EQ(manager->getParticalSystemByFileName("a.plist")->getEmissionRate(), 50.0f)
            << "unmeasured counts as 1";
        EXPECT_TRUE(manager->isMeasuring());
        measureAt(c.fps);
        EXPECT_FLOAT_EQ(manager->getRateFactor(), c.factor);
        // A factor of 0 is no measurement: the request measures again and uses 1 meanwhile.
        EXPECT_FLOAT_EQ(manager->getParticalSystemByFileName("b.plist")->getEmissionRate(),
                        30.0f * (c.factor == 0 ? 1.0f : c.factor));
        EXPECT_FLOAT_EQ(manager->getParticalSystemByFileName("a.plist")->getEmissionRate(), c.rate);
        EXPECT_EQ(manager->isMeasuring(), c.factor == 0);
    }
    measureAt(60);
    EXPECT_FLOAT_EQ(EffectManager::getInstance()->getRateFactor(), 1.0f);
}

TEST(FruitRemoveByPineappleActionTest, TheSpiralReachesTheCentreExactlyAtTheEnd) {
    RefPtr<engine::Scene> stage = engine::Scene::create();
    engine::SceneManager::getInstance()->runWithScene(stage.get());
    RefPtr<engine::Node> node = engine::Node::create();
    stage->addChild(node.get());
    const Vec2 centre(10, 20);
    node->setPosition(centre + Vec2(120, 0));
    node->runAction(FruitRemoveByPineappleAction::create(centre, 1.0f, 2.0f).get());
    testing_support::runFrames(30);
    const Vec2 half = node->getPosition() - centre;
    EXPECT_NEAR(std::hypot(half.x, half.y), 60.0f, 2.5f);
    EXPECT_NEAR(std::atan2(half.y, half.x), 1.0f, 0.05f) << "2 radians per second";
    testing_support::runFrames(31);
    EXPECT_NEAR(node->getPosition().x, centre.x, 1e-3f);
    EXPECT_NEAR(node->getPosition().y, centre.y, 1e-3f);
    node = nullptr;
    stage = nullptr;
    testing_support::resetEngine();
}

// The real particle files on a bare stage.
class PublishedParticlesTest : public testing::Test {
protected:
    PublishedParticlesTest() {
        engine::FileUtils::getInstance()->setSearchPaths(
            {testing_support::sourceDir() + "/publish"});
        stage = engine::Scene::create();
        engine::SceneManager::getInstance()->runWithScene(stage.get());
    }
    ~PublishedParticlesTest() override {
        stage = nullptr;
        EffectManager::destroyInstance();
        testing_support::resetEngine();
    }
    RefPtr<engine::Scene> stage;
};

TEST_F(PublishedParticlesTest, JuiceAndStarsHaveTheirOwnKinds) {
    EffectManager* manager = EffectManager::getInstance();
    EXPECT_NE(
        dynamic_cast<FruitJuiceEffect*>(manager->getParticalSystemByFileName("juice.plist").get()),
        nullptr);
    EXPECT_NE(dynamic_cast<ScoreEffect*>(manager->getParticalSystemByFileName("star.plist").get()),
              nullptr);
    RefPtr<ParticleSystem> plain = manager->getParticalSystemByFileName("convert.plist");
    EXPECT_EQ(dynamic_cast<FruitJuiceEffect*>(plain.get()), nullptr);
    EXPECT_EQ(dynamic_cast<ScoreEffect*>(plain.get()), nullptr);
    EXPECT_EQ(manager->getCreatedSystemCount(), 0);
}

TEST_F(PublishedParticlesTest, JuiceDropsFallOnceTheRadialDecelerationWouldHaveStoppedThem) {
    RefPtr<ParticleSystem> system =
        EffectManager::getInstance()->getParticalSystemByFileName("juice.plist");
    auto* juice = dynamic_cast<FruitJuiceEffect*>(system.get());
    ASSERT_NE(juice, nullptr);
    const float stop = juice->getStopTime();
    ASSERT_GT(stop, 0.1f);
    stage->addChild(juice);
    float t = 0;
    while (t + kFrame < stop) {
        testing_support::runFrames(1);
        t += kFrame;
    }
    ASSERT_GT(juice->getParticleCount(), 0);
    EXPECT_FLOAT_EQ(juice->getGravity().y, 0.0f);
    for (const auto& p : juice->getParticles()) {
        EXPECT_LT(p.radialAccel, 0.0f);
    }
    testing_support::runFrames(2);
    EXPECT_FLOAT_EQ(juice->getGravity().y, FruitJuiceEffect::kFallGravity);
    std::vector<float> before;
    for (const auto& p : juice->getParticles()) {
        EXPECT_FLOAT_EQ(p.radialAccel, 0.0f);
        before.push_back(p.dir.y);
    }
    testing_support::runFrames(1);
    ASSERT_EQ(juice->getParticles().size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_NEAR(juice->getParticles()[i].dir.y, before[i] - 1000.0f * kFrame, 0.01f);
    }
    juice->removeFromParent();
    EXPECT_FLOAT_EQ(juice->getTimer(), 0.0f);
}

TEST_F(PublishedParticlesTest, AFinishedBurstThatHoldsItsLastReferenceLeavesTheStageCleanly) {
    for (const char* file : {"juice.plist", "star.plist"}) {
        SCOPED_TRACE(file);
        {
            // Made beyond the pool, so the stage holds its only reference.
            RefPtr<ParticleSystem> burst =
                EffectManager::createParticleSystemWithName(file, [file] {
                    return engine::FileUtils::getInstance()->getValueMapFromFile(
                        std::string("effects/") + file);
                }());
            burst->setAutoRemoveOnFinish(true);
            stage->addChild(burst.get());
        }
        testing_support::runFor(4.0f);
        EXPECT_TRUE(stage->getChildren().empty());
    }
}

// The board's effects on a battle of a fixture level, waiting for the player.
class BoardEffectsTest : public testing::Test {
protected:
    void SetUp() override {
        EffectPlayer::install();
        ASSERT_TRUE(screen.start(10001));
        ASSERT_TRUE(screen.runUntilWaiting());
        scene = screen.scene();
        screen.audio()->clear();
    }
    void TearDown() override {
        screen.end();
        BattleEffects::install(nullptr);
        EffectManager::destroyInstance();
    }
    static Grid* grid(int x, int y) { return Battle::getInstance()->getGridByKey(x * 10 + y); }
    std::vector<engine::Armature*> armatures(const std::string& name) const {
        std::vector<engine::Armature*> found;
        for (const auto& child : scene->getChildren()) {
            auto* armature = dynamic_cast<engine::Armature*>(child.get());
            if (armature && armature->getArmatureName() == name) {
                found.push_back(armature);
            }
        }
        return found;
    }
    size_t effectsOf(const std::string& sound) const {
        const auto names = screen.audio()->namesOf("effect");
        return static_cast<size_t>(
            std::count(names.begin(), names.end(), "soundAndMusic/" + sound));
    }
    size_t runningSceneChildren() const {
        return engine::SceneManager::getInstance()->getRunningScene()->getChildren().size();
    }
    static ProcessActionManager* held() { return ProcessBattle::current()->getActionManager(); }

    BattleScreen screen;
    BattleScene* scene = nullptr;
};

TEST_F(BoardEffectsTest, DetonatedRowsAndColumnsShowOneHitEachWithItsSoundsAndShake) {
    struct Case {
        const char* name;
        bool vertical;
        int width;
    };
    for (const Case& c :
         {Case{"row of 3", false, 3}, Case{"row of 1", false, 1}, Case{"column of 3", true, 3}}) {
        SCOPED_TRACE(c.name);
        testing_support::runFor(1.2f); // Past the second that caps a sound's plays.
        screen.audio()->clear();
        const size_t corners = runningSceneChildren();
        Grid* centre = grid(3, 5);
        RefPtr<GridGroup> group =
            c.vertical ? RefPtr<GridGroup>(GridGroupLineV::create(centre, nullptr, c.width))
                       : RefPtr<GridGroup>(GridGroupLineH::create(centre, nullptr, c.width));
        BattleEffects::getInstance()->playGridGroup(*scene, group.get());
        std::set<std::pair<int, int>> expected;
        for (int k = -(c.width / 2); k <= c.width / 2; ++k) {
            const Vec2 at = c.vertical ? Vec2(3.0f + k, 4.5f) : Vec2(4.5f, 5.0f + k);
            const Vec2 point = scene->getGridPointInScene(at);
            expected.insert({std::lround(point.x), std::lround(point.y)});
        }
        std::set<std::pair<int, int>> shown;
        for (engine::Armature* hit : armatures("hit")) {
            shown.insert({std::lround(hit->getPositionX()), std::lround(hit->getPositionY())});
            EXPECT_FLOAT_EQ(hit->getRotation(), c.vertical ? 90.0f : 0.0f);
            EXPECT_EQ(hit->getAnimation()->getCurrentMovementID(), "line_hit");
        }
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(armatures("hit").size(), static_cast<size_t>(c.width));
        EXPECT_EQ(effectsOf("717_line_hit.mp3"), static_cast<size_t>(c.width));
        EXPECT_EQ(effectsOf("204_line_blast.mp3"), 0u) << "the blast waits for the hit";
        EXPECT_EQ(runningSceneChildren() - corners, 4u * static_cast<size_t>(c.width))
            << "four corner flashes per shake";
        testing_support::runFor(0.75f);
        EXPECT_EQ(effectsOf("204_line_blast.mp3"), static_cast<size_t>(c.width));
        EXPECT_TRUE(armatures("hit").empty()) << "the hits go after their movement";
    }
}

TEST_F(BoardEffectsTest, AnAreaHitsOnceAtItsCentreAndBlastsByItsRadius) {
    struct Case {
        int radius;
        const char* blast;
    };
    for (const Case& c : {Case{3, "206_square_blast.mp3"}, Case{4, "211_square_vs_square.mp3"}}) {
        SCOPED_TRACE(c.radius);
        screen.audio()->clear();
        auto group = GridGroupArea::create(grid(2, 6), nullptr, c.radius);
        BattleEffects::getInstance()->playGridGroup(*scene, group.get());
        ASSERT_EQ(armatures("hit").size(), 1u);
        EXPECT_EQ(armatures("hit")[0]->getPosition(), scene->getGridPointInScene(Vec2(2, 6)));
        EXPECT_EQ(effectsOf(GridGroupAreaEffect::kSound), 1u);
        testing_support::runFor(0.8f);
        EXPECT_EQ(effectsOf(c.blast), 1u);
        EXPECT_TRUE(armatures("hit").empty());
    }
}

TEST_F(BoardEffectsTest, OnlyAPlainSameColourClearingShowsTheStorm) {
    struct Case {
        int convertion;
        size_t storms;
    };
    for (const Case& c : {Case{GridGroupSameColor::kConvertionNone, 2},
                          Case{GridGroupSameColor::kConvertionLine, 0},
                          Case{GridGroupSameColor::kConvertionArea, 0}}) {
        SCOPED_TRACE(c.convertion);
        auto count = [this] {
            return std::count_if(scene->getChildren().begin(), scene->getChildren().end(),
                                 [](const auto& child) {
                                     return dynamic_cast<ParticleSystem*>(child.get()) != nullptr;
                                 });
        };
        const auto before = count();
        auto group = GridGroupSameColor::create(grid(4, 4), nullptr, 1, c.convertion);
        BattleEffects::getInstance()->playGridGroup(*scene, group.get());
        EXPECT_EQ(static_cast<size_t>(count() - before), c.storms);
        testing_support::runFor(6.0f);
        EXPECT_EQ(count(), before) << "the storm stops after its emission time and goes";
    }
}

TEST_F(BoardEffectsTest, TheConversionAndTheScoopHoldTheBattleForTheirLength) {
    struct Case {
        const char* name;
        float seconds;
    };
    for (const Case& c : {Case{"conversion", 0.6f}, Case{"scoop", 0.9f}}) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(held()->getActionNodeCount(), 0u);
        Grid* target = grid(6, 2);
        MovecellBehavour* view = scene->getCellView(target->getCell());
        ASSERT_NE(view, nullptr);
        const size_t queued = view->getQueuedActionCount();
        if (std::string(c.name) == "conversion") {
            BattleEffects::getInstance()->playFruitConvertion(*scene, target, Vec2(0, 300));
        } else {
            BattleEffects::getInstance()->playUseScoop(*scene, target->getFruit(), view);
            EXPECT_EQ(view->getQueuedActionCount(), queued + 1) << "the fruit waits half";
        }
        EXPECT_EQ(held()->getActionNodeCount(), 1u);
        const int frames = static_cast<int>(std::lround(c.seconds * 60));
        testing_support::runFrames(frames - 1);
        EXPECT_EQ(held()->getActionNodeCount(), 1u) << "still held a frame before the end";
        testing_support::runFrames(2);
        EXPECT_EQ(held()->getActionNodeCount(), 0u);
        testing_support::runFor(2.0f);
    }
}

TEST_F(BoardEffectsTest, ScoreStarsReachTheScoreBarWithinTheirFlightTime) {
    // The board's own score pop, which hands its stars the HUD they fly to.
    BattleScoreChangeEvent::create(100, grid(2, 1))->happen();
    ScoreEffect* stars = nullptr;
    for (const auto& child : scene->getChildren()) {
        stars = stars ? stars : dynamic_cast<ScoreEffect*>(child.get());
    }
    ASSERT_NE(stars, nullptr);
    RefPtr<ScoreEffect> keep(stars);
    const Vec2 target =
        stars->convertToNodeSpace(scene->getUILayer()->getScoreBarProgressPosition());
    const float flightStart = stars->getRiseTime() + ScoreEffect::kHoldTime;
    while (stars->getTimer() <= flightStart) {
        testing_support::runFrames(1);
    }
    const int count = stars->getParticleCount();
    ASSERT_GT(count, 2);
    // Later stars arrive first, so they go from the end of the list; each goes next to the
    // bar, no later than its flight time.
    auto local = [stars](const engine::Particle& p) {
        return p.pos + p.startPos - stars->convertToWorldSpace(Vec2());
    };
    std::vector<Vec2> last;
    for (const auto& p : stars->getParticles()) {
        last.push_back(local(p));
    }
    float flown = kFrame;
    while (stars->getParent() && flown < 3.0f) {
        testing_support::runFrames(1);
        flown += kFrame;
        const auto& alive = stars->getParticles();
        for (size_t i = alive.size(); i < last.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_LE(flown, ScoreEffect::flightTimeOf(static_cast<int>(i), count) + 2 * kFrame);
            EXPECT_LT(std::hypot(last[i].x - target.x, last[i].y - target.y), 80.0f);
        }
        last.resize(alive.size());
        for (size_t i = 0; i < alive.size(); ++i) {
            last[i] = local(alive[i]);
        }
    }
    EXPECT_EQ(stars->getParent(), nullptr) << "every star arrived and the system went";
}

} // namespace
