// Every sound the game can ask for is in publish/soundAndMusic/ and decodes, the play caps
// name only real sounds and keep a cascade in check, and the preload list holds names that
// the sound manager's plays will find in the cache. The names are the game's own: fixed ones
// as the screens use them, the rest built the way the code builds them.
#include "engine/audio/RecordingAudioEngine.h"
#include "engine/audio/SDLMixerAudioEngine.h"
#include "engine/io/FileUtils.h"
#include "game/battle/view/SoundAndMusicManager.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <thread>

#include <chrono>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

using engine::FileUtils;

namespace {

const std::vector<std::string> kFixedEffects = {
    // Result, unlock and panels.
    "101_win_a_star.mp3",
    "103_level_unlock.mp3",
    "104_window_in_out.mp3",
    "105_win.mp3",
    "106_close.mp3",
    "107_pick_item.mp3",
    // Special fruits and detonations.
    "201_king_create.mp3",
    "202_king_blast.mp3",
    "203_line_create.mp3",
    "204_line_blast.mp3",
    "205_square_create.mp3",
    "206_square_blast.mp3",
    "208_king_vs_line.mp3",
    "211_square_vs_square.mp3",
    "212_plus_5_secends.mp3",
    // Praise banners and harvest time.
    "306_praise_fruity.mp3",
    "307_praise_juicy.mp3",
    "308_praise_yummy.mp3",
    "309_praise_delicious.mp3",
    "310_praise_wonderful.mp3",
    "311_harvest_time_match.mp3",
    // Obstacles.
    "401_mud_grow.mp3",
    "402_mud_break.mp3",
    "403_ice_break.mp3",
    "404_snow_break.mp3",
    "405_bug_create.mp3",
    "406_bug_removed.mp3",
    "407_plant_break.mp3",
    "408_cockroach_move.mp3",
    "409_cockroach_dead.mp3",
    // Board and HUD.
    "501_fruit_drop.mp3",
    "503_switch_fail.mp3",
    "504_switch_tip.mp3",
    "505_harvest_time.mp3",
    "506_time_near_end.mp3",
    "507_progress_star.mp3",
    // Combo counts, hits, and the cover's bubble.
    "708_combo1.mp3",
    "709_combo2.mp3",
    "710_combo3.mp3",
    "711_combo4.mp3",
    "712_combo5.mp3",
    "716_special_hit.mp3",
    "717_line_hit.mp3",
    "718_bubble.mp3",
};

std::vector<std::string> allEffects() {
    std::vector<std::string> names = kFixedEffects;
    for (int colour = 0; colour < 6; ++colour) {
        names.push_back("70" + std::to_string(colour + 1) + ".mp3"); // a fruit's juice pop
    }
    for (int k = 0; k < 3; ++k) { // the swipe drawn at random with each match
        names.push_back("71" + std::to_string(k + 3) + "_swipe" + std::to_string(k + 1) + ".mp3");
    }
    return names;
}

const std::vector<std::string> kMusic = {"soundAndMusic/602_bgm_ingame.mp3",
                                         "soundAndMusic/601_bgm_scene.mp3"};

class SoundNamesTest : public ::testing::Test {
protected:
    void SetUp() override {
        FileUtils::getInstance()->setSearchPaths({testing_support::sourceDir() + "/publish"});
        FileUtils::getInstance()->setWritablePath(dir.path());
    }
    testing_support::TempDir dir;
};

TEST_F(SoundNamesTest, EveryEffectTheGamePlaysIsWhereTheManagerLooks) {
    engine::RecordingAudioEngine* audio = engine::RecordingAudioEngine::install();
    SoundAndMusicManager* sound = SoundAndMusicManager::getInstance();
    for (const std::string& name : allEffects()) {
        SCOPED_TRACE(name);
        audio->clear();
        ASSERT_GT(sound->playEffect(name), 0);
        std::vector<std::string> played = audio->namesOf("effect");
        ASSERT_EQ(played.size(), 1u);
        EXPECT_TRUE(FileUtils::getInstance()->isFileExist(played[0])) << played[0];
    }
    for (int kind : {SoundAndMusicManager::kMusicInGame, SoundAndMusicManager::kMusicMap}) {
        audio->clear();
        sound->playMusic(kind);
        std::vector<std::string> played = audio->namesOf("music");
        ASSERT_EQ(played.size(), 1u);
        EXPECT_TRUE(FileUtils::getInstance()->isFileExist(played[0])) << played[0];
    }
}

TEST_F(SoundNamesTest, EverySoundDecodes) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    testing_support::LogCapture logs;
    engine::SDLMixerAudioEngine audio;
    // The device opens on a worker and is reported on a later frame.
    for (int i = 0; i < 2000 && audio.isOpening(); ++i) {
        testing_support::runFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_FALSE(audio.isSilent());
    for (const std::string& name : allEffects()) {
        int id = audio.playEffect(SoundAndMusicManager::kFolder + name, false, 1, 0, 1);
        EXPECT_GT(id, 0) << name;
        audio.stopEffect(id);
    }
    for (const std::string& music : kMusic) {
        audio.playBackgroundMusic(music, true);
        EXPECT_TRUE(audio.isBackgroundMusicPlaying()) << music;
        audio.stopBackgroundMusic();
    }
    EXPECT_FALSE(logs.contains("audio", "cannot be loaded")) << logs.joined();
}

TEST_F(SoundNamesTest, PlayCapsNameRealSoundsAndKeepACascadeShort) {
    engine::VariantMap caps =
        FileUtils::getInstance()->getValueMapFromFile(SoundAndMusicManager::kLimitsFile);
    ASSERT_FALSE(caps.empty());
    std::vector<std::string> effects = allEffects();
    std::set<std::string> known(effects.begin(), effects.end());
    for (const auto& [name, cap] : caps) {
        EXPECT_TRUE(known.count(name)) << name << " is capped but the game never plays it";
        EXPECT_TRUE(cap.isNumber()) << name;
        EXPECT_GE(cap.asInt(), 0) << name;
    }
    // Twenty fruits of one colour and twenty landings in one frame: a few voices each.
    engine::RecordingAudioEngine* audio = engine::RecordingAudioEngine::install();
    SoundAndMusicManager* sound = SoundAndMusicManager::getInstance();
    for (std::string name : {"701.mp3", "501_fruit_drop.mp3", "403_ice_break.mp3"}) {
        for (int i = 0; i < 20; ++i) {
            sound->playEffect(name);
        }
    }
    for (std::string name : {"701.mp3", "501_fruit_drop.mp3", "403_ice_break.mp3"}) {
        int plays = 0;
        for (const std::string& played : audio->namesOf("effect")) {
            plays += played == SoundAndMusicManager::kFolder + name ? 1 : 0;
        }
        EXPECT_GE(plays, 1) << name;
        EXPECT_LE(plays, 4) << name;
    }
}

TEST_F(SoundNamesTest, PreloadedSoundsAreTheNamesThePlaysUse) {
    engine::VariantMap preloads =
        FileUtils::getInstance()->getValueMapFromFile("config/Preloads.plist");
    ASSERT_TRUE(preloads.count("Sounds"));
    std::set<std::string> played;
    for (const std::string& name : allEffects()) {
        played.insert(SoundAndMusicManager::kFolder + name);
    }
    const engine::ValueVector& sounds = preloads.at("Sounds").asValueVector();
    EXPECT_FALSE(sounds.empty());
    for (const auto& entry : sounds) {
        // The back end caches by name: a preload only helps under the exact name played.
        EXPECT_TRUE(played.count(entry.asString())) << entry.asString();
        EXPECT_TRUE(FileUtils::getInstance()->isFileExist(entry.asString())) << entry.asString();
    }
}

} // namespace
