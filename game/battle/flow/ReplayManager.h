#pragma once

#include "engine/base/Variant.h"
#include "engine/io/AtomicFileWriter.h"
#include "game/battle/model/BattleModelTypes.h"
#include "game/core/EventObserver.h"
#include "game/core/Random.h"

#include <rapidjson/document.h>

#include <string>

namespace Event_NS {
class Event;
}
class BattleStateChangeEvent;
class BattleTImeOverEvent;
class LevelLimitTime;

// Records a battle (the player's controls and every random draw) into "replay.rep" in the
// writable folder, or plays a recorded battle back: the recorded controls are fed in instead
// of touches and every draw returns the recorded number. Lives for one battle.
//
// The file is one JSON object without white space: "controls" (one object per control, in
// the order posted), "randoms" (every value drawn, in order) and "levelId" (appended each time
// the battle state becomes 1; readers take the first), then, from version 2 on, "version" and
// "seed" (the seed of the draws, for the record). A version 2 file also marks where a
// time-limited battle's time ran out, as a record among the controls (control type 9 and the
// "steps" the battle process ran after the control before it), and its play-back ends the
// time exactly there instead of by the clock: the clock's frames on another screen, or the
// simulator's, are not the recording's. A file without a version plays as before.
class ReplayManager : public engine::Ref, public Event_NS::EventObserver, public RandomSource {
public:
    enum Mode { kModeOff = 0, kModeRecord = 1, kModePlayBack = 2 };
    // The mode of every battle. A play-back whose level does not match, or whose numbers do not
    // fit the draws asked for, turns it to 0 until the program sets it again.
    static int kMode;
    static constexpr const char* kFileName = "replay.rep";
    static constexpr const char* kModeSettingKey = "replayMode";
    static constexpr int kVersion = 2;

    static ReplayManager* getInstance();
    static ReplayManager* getExistingInstance();
    // Writes what is still unwritten, then releases the instance.
    static void destroyInstance();

    // The mode from the settings store (default 1, record); a command line may override it.
    static void loadModeSetting();
    // Where the recording goes and where play-back reads; default: the writable folder.
    static void setReplayFilePath(const std::string& path);
    static std::string getReplayFilePath();
    // Where play-back copies the replay so it can be taken off the device. Android: the
    // external storage; desktop: a folder under the writable folder. "" restores the default.
    static void setExternalCopyFolder(const std::string& folder);
    static std::string getExternalCopyPath();

    ~ReplayManager() override;

    void recodeRandomNum(int number);
    void onControlEventHappened(Event_NS::Event* event);
    void onBattleStartEventHappened(BattleStateChangeEvent* event);
    void onTimeOverEventHappened(BattleTImeOverEvent* event);
    void writeLevelIdIntoJsonDocument();
    using Durability = engine::AtomicFileWriter::Durability;
    // Replaces the file with the document now. The frame-by-frame rewrites during a battle
    // skip the disk flush (a replay is a development artefact, not progress); the battle's
    // last write is synced.
    void writeJsonDocumentToFile(Durability durability = Durability::kSynced);

    // The first "levelId" of a loaded replay, or -1.
    int getLevelId() const;
    // The recorded seed, or -1 (a file of version 1 has none); the file's version (1 without).
    long getSeed() const;
    int getVersion() const;
    // The next recorded number, or -1 when none is left.
    int getNextRandomNum();
    // Fills `record` with the next recorded control; false when none is left.
    bool getNextControlRecord(engine::VariantMap& record);

    // RandomSource: play-back answers from the recording, recording notes fresh draws.
    bool takeRecordedRandom(int low, int high, int& value) override;
    void onFreshRandom(int low, int high, int value) override;

    // The document as the file holds it.
    std::string getJsonText() const;
    bool hasUnwrittenChanges() const { return _dirty; }
    int getWriteCount() const { return _writeCount; }

    // Parses a replay text into a document of the replay's form; damaged members are dropped
    // (with a log line), so every reader below sees only well-formed data.
    static void parseReplayText(const std::string& text, rapidjson::Document& document);

private:
    ReplayManager();
    void startRecording();
    void startPlayBack();
    // Play-back cannot go on: fresh draws from here, and the player takes over.
    void abandonPlayBack(const char* why);
    // Writes at the end of the frame: however many draws a frame makes, one write.
    void markDirty();
    // Where the process is (its steps run), for the time-over records.
    static unsigned long processSteps();
    static LevelLimitTime* timeLimit();
    // Play-back: the start of play or a control was handed out; a time-over record next in
    // line is taken and waits for its step.
    void onPlayPoint();
    void armTimeOver();
    void onPlayBackStateChange(BattleStateChangeEvent* event);
    void afterStep();
    // The recorded time-overs decide no more (the records ran out): the clock does again.
    void releaseTimeOver();

    rapidjson::Document _document;
    rapidjson::SizeType _nextRandomIndex = 0;
    rapidjson::SizeType _nextControlIndex = 0;
    bool _dirty = false;
    bool _unsynced = false;
    int _writeCount = 0;
    bool _writeFailed = false;
    // The process's steps at the last control or start of play.
    unsigned long _baselineSteps = 0;
    // Play-back: the step count at which the recorded time runs out, or -1.
    long long _timeOverAtStep = -1;
    bool _holdsTimeOver = false;
};
