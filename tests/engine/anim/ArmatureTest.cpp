/*
 * Plays a small JSON-defined figure frame by frame and checks its movement timing, keyframe
 * values, event order, play lists and pausing. The fixture registers the figure with the data
 * manager, creates it by name, puts it on the scene and turns each movement event into a short
 * string. The tests start movements, step the stage with frames() and compare the collected
 * strings and the state of the figure's one part. The damaged-input cases and the last test hand
 * documents straight to the reader and need no stage.
 */
#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/anim/ArmatureFileReader.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/StageFixture.h"

#include <gtest/gtest.h>

using namespace engine;
using testing_support::LogCapture;

namespace {

// "finger": one part; "pointing" (30 frames, loops) bobs it up by 20; "tap" (12 frames) moves
// it right, turns it and swaps its picture at frame 6.
const char* kFinger = R"({
  "armatures": [{
    "name": "finger", "size": [80, 100],
    "pictures": {"hand": "animation/hand.png", "press": "animation/press.png"},
    "parts": [{"name": "hand", "picture": "hand"}],
    "movements": [
      {"name": "pointing", "frames": 30, "loop": true, "tracks": {"hand": [
        {"frame": 0, "offset": [0, 0]}, {"frame": 15, "offset": [0, 20]}, {"frame": 30}]}},
      {"name": "tap", "frames": 12, "tracks": {"hand": [
        {"frame": 0, "offset": [0, 0], "rotation": 0, "opacity": 255},
        {"frame": 6, "picture": "press", "offset": [30, 0], "rotation": 90, "opacity": 55},
        {"frame": 12, "offset": [30, 0], "rotation": 90, "opacity": 55}]}},
      {"name": "blink", "frames": 6}
    ]}]})";

// The event callback captures this fixture and appends to its list, so a test reads events after
// stepping frames rather than waiting for anything.
class ArmatureTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        // Registration has to come before create, which finds the figure by name. An assertion
        // here stops the set-up, so no test runs on a figure without its definition.
        ASSERT_TRUE(ArmatureDataManager::getInstance()->addArmatureFileInfoFromString(
            kFinger, "animation/finger.ExportJson"));
        figure = Armature::create("finger");
        scene->addChild(figure.get());
        figure->getAnimation()->setMovementEventCallFunc(
            [this](Armature*, MovementEventType type, const std::string& id) {
                // Indexed by the enum's numeric value, so these strings must stay in the order of
                // MovementEventType. The trailing space lets the id be appended directly, as in
                // "start tap".
                static const char* names[] = {"start ", "complete ", "loop "};
                events.push_back(names[int(type)] + id);
            });
    }
    Sprite* hand() const { return figure->getPart("hand"); }

    RefPtr<Armature> figure;
    std::vector<std::string> events;
    using Events = std::vector<std::string>;
};

TEST_F(ArmatureTest, AMovementLastsItsFrameCountAtSixtyPerSecondAndTellsStartAndComplete) {
    EXPECT_FLOAT_EQ(figure->getAnimation()->getMovementDuration("tap"), 12.0f / 60);
    // 30 / 60 = 0.5 s, asked by figure and movement name without going through an Armature.
    EXPECT_FLOAT_EQ(ArmatureDataManager::getInstance()->getMovementDuration("finger", "pointing"),
                    0.5f);
    figure->getAnimation()->play("tap");
    // The start event comes out of play itself, before a frame has run.
    EXPECT_EQ(events, Events{"start tap"});
    // Eleven of the twelve frames: one short of the end, so a completion here would be a frame
    // early. The single frame after it must bring the event.
    frames(11);
    EXPECT_EQ(events, Events{"start tap"});
    frames(1);
    EXPECT_EQ(events, (Events{"start tap", "complete tap"}));
    EXPECT_FALSE(figure->getAnimation()->isPlaying());
}

TEST_F(ArmatureTest, KeyFramesMoveTurnFadeAndSwapPictures) {
    figure->getAnimation()->play("tap");
    // The figure's centre is the origin of the offsets: (40, 50) in a figure of 80 x 100.
    EXPECT_EQ(hand()->getPosition(), Vec2(40, 50));
    // Frame 3 lies half way between the keys at 0 and 6: offset 0 to 30 gives 15, rotation 0 to 90
    // gives 45, opacity 255 to 55 gives 155. Opacity gets a tolerance of 1 for rounding.
    frames(3);
    EXPECT_NEAR(hand()->getPositionX(), 40 + 15, 1e-3);
    EXPECT_NEAR(hand()->getRotation(), 45, 1e-3);
    EXPECT_NEAR(hand()->getOpacity(), 155, 1);
    frames(3);
    EXPECT_NEAR(hand()->getPositionX(), 70, 1e-3);
    // The keys at 6 and 12 hold the same offset, rotation and opacity, so the second half changes
    // none of them, and the last values stay in place once the movement has completed.
    frames(6);
    EXPECT_EQ(hand()->getOpacity(), 55);
}

TEST_F(ArmatureTest, AListPlaysInOrderAndItsLastMovementKeepsLooping) {
    figure->getAnimation()->playWithNames({"blink", "tap", "pointing"});
    // Six frames of blink, twelve of tap and two rounds of pointing make 78. The second loop event
    // falls on the very last frame, so a frame lost between two list entries would make it
    // missing.
    frames(6 + 12 + 30 + 30);
    EXPECT_EQ(events, (Events{"start blink", "complete blink", "start tap", "complete tap",
                              "start pointing", "loop pointing", "loop pointing"}));
    frames(15);
    EXPECT_NEAR(hand()->getPositionY(), 70, 1e-3); // Half way through a round: up by 20.
}

TEST_F(ArmatureTest, ACompletionMayStartTheNextMovement) {
    // The story scene's pattern: when an act ends, its wait movement plays.
    figure->getAnimation()->setMovementEventCallFunc(
        [this](Armature* armature, MovementEventType type, const std::string& id) {
            // Only the id is stored here, so the start and the completion of one movement look the
            // same in the list.
            events.push_back(id);
            if (type == MovementEventType::COMPLETE && id == "tap") {
                // This runs inside the completion callback while "blink" still waits in the list.
                // The new play replaces what is left of the list, so blink does not start.
                armature->getAnimation()->play("pointing");
            }
        });
    figure->getAnimation()->playWithNames({"tap", "blink"});
    frames(12);
    EXPECT_EQ(figure->getAnimation()->getCurrentMovementID(), "pointing");
    frames(60);
    // Two entries for tap (start, complete), one for the start of pointing, and two loops from 60
    // frames at 30 a round.
    EXPECT_EQ(events, (Events{"tap", "tap", "pointing", "pointing", "pointing"}));
}

TEST_F(ArmatureTest, PausedOrOffStageFiguresStandStill) {
    figure->getAnimation()->play("tap");
    figure->pause();
    frames(30);
    // The one event is the start from play; 30 frames would have been enough to complete a
    // movement of 12.
    EXPECT_EQ(events.size(), 1u);
    figure->resume();
    // Passing false takes the figure off the stage without cleanup, so its movement can go on
    // later. The fixture's RefPtr keeps it alive while it has no parent.
    figure->removeFromParentAndCleanup(false);
    frames(30);
    EXPECT_EQ(events.size(), 1u);
    scene->addChild(figure.get());
    // None of the 60 frames spent paused or off stage counted, so a whole movement of 12 frames is
    // run here.
    frames(12);
    EXPECT_EQ(events.back(), "complete tap");
}

TEST_F(ArmatureTest, UnknownNamesGiveEmptyFiguresAndSilentMovements) {
    LogCapture log;
    RefPtr<Armature> nobody = Armature::create("nobody");
    // An unknown name still gives an object, so a caller can go on to getAnimation()->play as the
    // next lines do, and simply sees nothing playing.
    ASSERT_NE(nobody, nullptr);
    nobody->getAnimation()->play("normal");
    EXPECT_FALSE(nobody->getAnimation()->isPlaying());
    figure->getAnimation()->play("jump");
    EXPECT_TRUE(events.empty());
    // -1 marks a movement that does not exist, which keeps it apart from a real duration.
    EXPECT_EQ(figure->getAnimation()->getMovementDuration("jump"), -1.0f);
    EXPECT_TRUE(log.contains("anim", "armature 'nobody'"));
    EXPECT_TRUE(log.contains("anim", "no movement 'jump'"));
}

TEST_F(ArmatureTest, AFileIsReadOnceHoweverOftenItIsRegistered) {
    FileUtils::getInstance()->addMemoryFile("animation/role.ExportJson",
                                            R"({"armatures": [{"name": "role",
        "movements": [{"name": "normal", "frames": 60}]}]})");
    auto* store = ArmatureDataManager::getInstance();
    ASSERT_TRUE(store->addArmatureFileInfo("animation/role.ExportJson"));
    // The bytes are swapped for something that cannot be parsed. The second registration still
    // succeeds and the duration is still 60 / 60 = 1 s, so the path was recognised and the file
    // not read again.
    FileUtils::getInstance()->addMemoryFile("animation/role.ExportJson", "damaged");
    EXPECT_TRUE(store->addArmatureFileInfo("animation/role.ExportJson"));
    EXPECT_FLOAT_EQ(store->getMovementDuration("role", "normal"), 1.0f);
    EXPECT_FALSE(store->addArmatureFileInfo("animation/missing.ExportJson"));
}

// One damaged document: armatures is how many figures must still come out of it, logged is a
// fragment that the warning must contain.
struct BadArmature {
    const char* name;
    const char* document;
    size_t armatures;
    const char* logged;
};
// GoogleTest finds this overload through the argument's type and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const BadArmature& b, std::ostream* out) {
    *out << b.name;
}

class ArmatureFileBadInputTest : public ::testing::TestWithParam<BadArmature> {};

// Damage costs no more than the piece that holds it: unreadable JSON or a nameless figure gives 0
// armatures, while a bad track, picture or frame count still leaves the figure, so 1. The warning
// must also name the file.
TEST_P(ArmatureFileBadInputTest, SkipsWhatItCannotUseAndSaysWhere) {
    LogCapture log;
    auto armatures = ArmatureFileReader::parse(GetParam().document, "animation/bad.ExportJson");
    EXPECT_EQ(armatures.size(), GetParam().armatures);
    EXPECT_TRUE(log.contains("anim", GetParam().logged)) << log.joined();
    EXPECT_TRUE(log.contains("anim", "bad.ExportJson")) << log.joined();
}

// The lambda at the end turns the name field into the test's suffix, so names must be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArmatureFileBadInputTest,
    ::testing::Values(
        BadArmature{"NotJson", "{armatures", 0, "not readable JSON"},
        BadArmature{"NoArmatures", R"({"armature": []})", 0, "no armature could be read"},
        BadArmature{"NamelessArmature", R"({"armatures": [{"parts": []}]})", 0,
                    "must be an object with a \"name\""},
        BadArmature{"TrackOfUnknownPart", R"({"armatures": [{"name": "a", "movements": [
            {"name": "m", "frames": 5, "tracks": {"leg": []}}]}]})",
                    1, "armature 'a', movement 'm', part 'leg': the armature has no such part"},
        BadArmature{"PartWithUnknownPicture", R"({"armatures": [{"name": "a",
            "parts": [{"name": "p", "picture": "missing"}]}]})",
                    1, "part 'p': picture 'missing' is not among"},
        BadArmature{"FramesOfTheWrongKind", R"({"armatures": [{"name": "a", "movements": [
            {"name": "m", "frames": "many"}]}]})",
                    1, "key 'frames' should be a whole number"}),
    [](const ::testing::TestParamInfo<BadArmature>& info) { return info.param.name; });

TEST(ArmatureFileReaderTest, KeyFramesOutsideTheMovementAreKeptWithinIt) {
    auto armatures = ArmatureFileReader::parse(R"({"armatures": [{"name": "a",
        "parts": [{"name": "p"}], "movements": [{"name": "m", "frames": 10, "tracks": {"p": [
          {"frame": 40}, {"frame": -3}]}}]}]})",
                                               "a.ExportJson");
    ASSERT_EQ(armatures.size(), 1u);
    // This reference points into the parsed armature, so the armatures vector must outlive it.
    const auto& keys = armatures[0]->getMovement("m")->tracks.at("p");
    ASSERT_EQ(keys.size(), 2u);
    // The document lists 40 first and -3 second in a movement of 10 frames. They are limited to 10
    // and 0 and come out in ascending order, so the second key is now the first.
    EXPECT_EQ(keys[0].frame, 0);
    EXPECT_EQ(keys[1].frame, 10);
}

} // namespace
