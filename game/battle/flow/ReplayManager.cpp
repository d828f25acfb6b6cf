/*
 * Keeps a battle as one JSON document, either recorded as it happens or read back to drive the
 * battle again. While recording, controls, time-overs and fresh random numbers are appended, and
 * changes are gathered into delayed file writes. In play-back two cursors walk through the
 * controls and the random numbers. A time-over is placed by the number of process steps since the
 * last control or start of play, not by the clock, so that it falls at the same point of the
 * battle. The mode has to be set before the instance is created, because the constructor branches
 * on it.
 */
#include "game/battle/flow/ReplayManager.h"

#include "engine/base/SingletonRef.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/io/AtomicFileWriter.h"
#include "engine/io/FileUtils.h"
#include "engine/io/SettingsStore.h"
#include "game/battle/flow/Level.h"
#include "game/battle/flow/ProcessBattle.h"
#include "game/battle/model/Battle.h"
#include "game/battle/model/BattleControlRecord.h"
#include "game/battle/model/BattleStateChangeEvent.h"
#include "game/battle/model/BattleTImeOverEvent.h"
#include "game/battle/model/BattleUseExchangeEvent.h"
#include "game/battle/model/BattleUseFreeHandEvent.h"
#include "game/battle/model/BattleUsePineappleEvent.h"
#include "game/battle/model/BattleUseScoopEvent.h"
#include "game/battle/model/LevelLimitTime.h"
#include "game/battle/model/RecordControlTarget.h"
#include "game/core/EventCenter.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <climits>
#include <vector>

namespace {

constexpr const char* TAG = "Replay";
constexpr const char* kControls = "controls";
constexpr const char* kRandoms = "randoms";
constexpr const char* kLevelId = "levelId";
constexpr const char* kVersionMember = "version";
constexpr const char* kSeed = "seed";
constexpr const char* kFlushKey = "replayFlush";
#ifdef __ANDROID__
constexpr const char* kDefaultExternalFolder = "/mnt/sdcard/";
#else
constexpr const char* kDefaultExternalFolder = "";
#endif
constexpr const char* kExternalFileName = "QuincellaReplay.rep";

engine::SingletonRef<ReplayManager> s_instance;
std::string s_filePath;
std::string s_externalFolder;

// The result of FindMember is used without a test, so both arrays must exist from the start.
// startRecording and parseReplayText add them before anything else.
rapidjson::Value& arrayMember(rapidjson::Document& document, const char* name) {
    return document.FindMember(name)->value;
}

void addEmptyArray(rapidjson::Document& document, const char* name) {
    // StringRef keeps the pointer and copies nothing, so the name must outlive the document. The
    // callers pass constants.
    document.AddMember(rapidjson::StringRef(name), rapidjson::Value(rapidjson::kArrayType),
                       document.GetAllocator());
}

// One record member as JSON, or none for a type that the file does not carry.
bool toJson(const engine::Variant& value, rapidjson::Value& out,
            rapidjson::Document::AllocatorType& allocator) {
    switch (value.getType()) {
    case engine::Variant::Type::INTEGER:
        out.SetInt(value.asInt());
        return true;
    case engine::Variant::Type::FLOAT:
    case engine::Variant::Type::DOUBLE:
        out.SetDouble(value.asDouble());
        return true;
    case engine::Variant::Type::STRING:
        // The overload with an allocator copies the text, so the document does not depend on the
        // lifetime of the variant.
        out.SetString(value.asString().c_str(), allocator);
        return true;
    default:
        return false;
    }
}

// The recorded time-over's steps when the control object is one, else -1.
long long timeOverSteps(const rapidjson::Value& control) {
    auto type = control.FindMember(BattleControlRecord::kControlType);
    if (type == control.MemberEnd() || !type->value.IsInt() ||
        type->value.GetInt() != BattleControlRecord::kTimeOver) {
        return -1;
    }
    auto steps = control.FindMember(BattleControlRecord::kTimeOverSteps);
    if (steps == control.MemberEnd() || !steps->value.IsUint()) {
        ORCHARD_LOGW(TAG, "recorded time-over without its steps; the clock decides");
        // The value -2 still marks a time-over, so it is not handed out as a control, but it has
        // no known place. armTimeOver answers it by giving the decision back to the clock.
        return -2;
    }
    return steps->value.GetUint();
}

bool fromJson(const rapidjson::Value& value, engine::Variant& out) {
    if (value.IsInt()) {
        out = value.GetInt();
    } else if (value.IsInt64() || value.IsUint64() || value.IsDouble()) {
        // Integers beyond 32 bits become doubles, which hold whole numbers exactly up to 2 to the
        // power of 53.
        out = value.GetDouble();
    } else if (value.IsString()) {
        out = std::string(value.GetString(), value.GetStringLength());
    } else {
        return false;
    }
    return true;
}

} // namespace

int ReplayManager::kMode = ReplayManager::kModeRecord;

ReplayManager* ReplayManager::getInstance() {
    return s_instance.getOrCreate([] { return new ReplayManager; });
}

ReplayManager* ReplayManager::getExistingInstance() {
    return s_instance.get();
}

void ReplayManager::destroyInstance() {
    ReplayManager* manager = s_instance.get();
    // The destructor cancels a scheduled flush, so pending changes are written before the reset. A
    // document whose last write was not synced is written once more, even if nothing has changed
    // since.
    if (manager && (manager->_dirty || manager->_unsynced)) {
        manager->writeJsonDocumentToFile();
    }
    s_instance.reset();
}

void ReplayManager::loadModeSetting() {
    const int mode =
        engine::SettingsStore::getInstance()->getIntegerForKey(kModeSettingKey, kModeRecord);
    if (mode < kModeOff || mode > kModePlayBack) {
        ORCHARD_LOGW(TAG, "replay mode %d in the settings is unknown; recording", mode);
        kMode = kModeRecord;
        return;
    }
    kMode = mode;
}

void ReplayManager::setReplayFilePath(const std::string& path) {
    s_filePath = path;
}

std::string ReplayManager::getReplayFilePath() {
    return s_filePath.empty() ? engine::FileUtils::getInstance()->getWritablePath() + kFileName
                              : s_filePath;
}

void ReplayManager::setExternalCopyFolder(const std::string& folder) {
    s_externalFolder = folder;
    if (!s_externalFolder.empty() && s_externalFolder.back() != '/') {
        s_externalFolder += '/';
    }
}

std::string ReplayManager::getExternalCopyPath() {
    std::string folder = s_externalFolder;
    if (folder.empty()) {
        folder = *kDefaultExternalFolder
                     ? kDefaultExternalFolder
                     : engine::FileUtils::getInstance()->getWritablePath() + "replays/";
    }
    return folder + kExternalFileName;
}

ReplayManager::ReplayManager() {
    _document.SetObject();
    if (kMode == kModePlayBack) {
        startPlayBack();
    } else {
        startRecording();
    }
    // Switched off, the manager has nothing to say about draws: another source may stay.
    if (kMode != kModeOff) {
        setRandomSource(this);
    }
}

ReplayManager::~ReplayManager() {
    // Another source may have been installed in the meantime, and that one must stay.
    if (getRandomSource() == this) {
        setRandomSource(nullptr);
    }
    if (ProcessBattle* process = ProcessBattle::current()) {
        // The hook captures this manager, so the process must not keep it after the manager is
        // gone.
        process->setAfterStepHook(nullptr);
    }
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
}

void ReplayManager::startRecording() {
    addEmptyArray(_document, kControls);
    addEmptyArray(_document, kRandoms);
    // The switched-off mode comes here too: it needs the two empty arrays, which other methods use
    // without a test, but no observers.
    if (kMode != kModeRecord) {
        return;
    }
    Event_NS::EventCenter* center = Event_NS::EventCenter::getInstance();
    center->addObserver<BattleUseExchangeEvent>(
        this, [this](BattleUseExchangeEvent* e) { onControlEventHappened(e); });
    center->addObserver<BattleUseFreeHandEvent>(
        this, [this](BattleUseFreeHandEvent* e) { onControlEventHappened(e); });
    center->addObserver<BattleUsePineappleEvent>(
        this, [this](BattleUsePineappleEvent* e) { onControlEventHappened(e); });
    center->addObserver<BattleUseScoopEvent>(
        this, [this](BattleUseScoopEvent* e) { onControlEventHappened(e); });
    center->addObserver(this, &ReplayManager::onBattleStartEventHappened);
    center->addObserver(this, &ReplayManager::onTimeOverEventHappened);
}

void ReplayManager::startPlayBack() {
    const std::string path = getReplayFilePath();
    // An unreadable file gives an empty text. That does not parse as an object, so play-back
    // starts with empty arrays.
    std::string text = engine::FileUtils::readFile(path).value_or("");
    const std::string copyPath = getExternalCopyPath();
    engine::FileUtils::createDirectories(copyPath.substr(0, copyPath.find_last_of('/')));
    // A failed copy does not stop the play-back, which goes on with the text already in memory.
    if (!engine::FileUtils::getInstance()->writeStringToFile(text, copyPath)) {
        ORCHARD_LOGW(TAG, "could not copy the replay to %s", copyPath.c_str());
    }
    parseReplayText(text, _document);
    Event_NS::EventCenter::getInstance()->addObserver(this, &ReplayManager::onPlayBackStateChange);
}

// Parses into a separate document and takes over only members with a known name and the expected
// type. Later code can therefore read a random number with GetInt without checking it again. For
// the level id, version and seed the first valid occurrence counts.
void ReplayManager::parseReplayText(const std::string& text, rapidjson::Document& document) {
    document.SetObject();
    addEmptyArray(document, kControls);
    addEmptyArray(document, kRandoms);
    rapidjson::Document source;
    source.Parse(text.c_str(), text.size());
    if (source.HasParseError() || !source.IsObject()) {
        ORCHARD_LOGW(TAG, "replay text is not a replay (%zu bytes); nothing to play", text.size());
        return;
    }
    auto& allocator = document.GetAllocator();
    for (auto& member : source.GetObject()) {
        const std::string name(member.name.GetString(), member.name.GetStringLength());
        if ((name == kLevelId || name == kVersionMember) && member.value.IsInt() &&
            !document.HasMember(name.c_str())) {
            // The name is taken from the constants, because a StringRef to the local string would
            // dangle after this pass of the loop.
            document.AddMember(rapidjson::StringRef(name == kLevelId ? kLevelId : kVersionMember),
                               member.value.GetInt(), allocator);
        } else if (name == kSeed && member.value.IsInt64() && !document.HasMember(kSeed)) {
            document.AddMember(rapidjson::StringRef(kSeed), member.value.GetInt64(), allocator);
        } else if (name == kControls && member.value.IsArray()) {
            for (auto& control : member.value.GetArray()) {
                if (control.IsObject()) {
                    // The deep copy uses the target's allocator, since the source document and its
                    // memory go away at the end of this method.
                    arrayMember(document, kControls)
                        .PushBack(rapidjson::Value(control, allocator), allocator);
                }
            }
        } else if (name == kRandoms && member.value.IsArray()) {
            for (auto& number : member.value.GetArray()) {
                if (!number.IsInt()) {
                    // The numbers after a damaged one cannot be trusted to line up with draws.
                    ORCHARD_LOGW(TAG, "replay random numbers damaged; fresh draws from there");
                    break;
                }
                arrayMember(document, kRandoms).PushBack(number.GetInt(), allocator);
            }
        }
    }
}

void ReplayManager::recodeRandomNum(int number) {
    arrayMember(_document, kRandoms).PushBack(number, _document.GetAllocator());
    markDirty();
}

void ReplayManager::onControlEventHappened(Event_NS::Event* event) {
    // The event is cast across to the recording interface; one that does not implement it is left
    // out of the record.
    auto* control = dynamic_cast<RecordControlTarget*>(event);
    if (!control) {
        return;
    }
    engine::VariantMap record;
    control->recordData(record);
    // Sorted members: the same battle always writes the same bytes.
    std::vector<const engine::VariantMap::value_type*> members;
    for (const auto& entry : record) {
        members.push_back(&entry);
    }
    std::sort(members.begin(), members.end(),
              [](const auto* a, const auto* b) { return a->first < b->first; });
    auto& allocator = _document.GetAllocator();
    rapidjson::Value object(rapidjson::kObjectType);
    for (const auto* entry : members) {
        rapidjson::Value value;
        if (toJson(entry->second, value, allocator)) {
            object.AddMember(rapidjson::Value(entry->first.c_str(), allocator), value, allocator);
        }
    }
    arrayMember(_document, kControls).PushBack(object, allocator);
    markDirty();
    // Steps are counted afresh from each control. onPlayPoint does the same when play-back takes
    // that control, so a time-over recorded after it finds the same place.
    _baselineSteps = processSteps();
}

void ReplayManager::onBattleStartEventHappened(BattleStateChangeEvent* event) {
    if (event->getState() != ProcessBattle::kPlaying) {
        return;
    }
    writeLevelIdIntoJsonDocument();
    // The playing state can come more than once in a battle; version and seed are added the first
    // time only.
    if (!_document.HasMember(kVersionMember)) {
        auto& allocator = _document.GetAllocator();
        _document.AddMember(rapidjson::StringRef(kVersionMember), kVersion, allocator);
        _document.AddMember(rapidjson::StringRef(kSeed), static_cast<int64_t>(getRandomSeed()),
                            allocator);
    }
    _baselineSteps = processSteps();
}

void ReplayManager::onTimeOverEventHappened(BattleTImeOverEvent*) {
    ProcessBattle* process = ProcessBattle::current();
    if (!process || process->getState() != ProcessBattle::kPlaying) {
        return; // A late time-over decides nothing (Process's own rule).
    }
    auto& allocator = _document.GetAllocator();
    rapidjson::Value object(rapidjson::kObjectType);
    object.AddMember(rapidjson::StringRef(BattleControlRecord::kControlType),
                     BattleControlRecord::kTimeOver, allocator);
    // If the last control came at step 40 and the time runs out at step 52, 12 is stored. A
    // play-back that takes the same control at step 43 then ends the time at step 55.
    object.AddMember(rapidjson::StringRef(BattleControlRecord::kTimeOverSteps),
                     static_cast<unsigned>(processSteps() - _baselineSteps), allocator);
    arrayMember(_document, kControls).PushBack(object, allocator);
    markDirty();
}

unsigned long ReplayManager::processSteps() {
    ProcessBattle* process = ProcessBattle::current();
    return process ? process->getStepsRun() : 0;
}

LevelLimitTime* ReplayManager::timeLimit() {
    Battle* battle = Battle::getInstance();
    Level* level = battle ? battle->getLevel() : nullptr;
    // The cast gives null for a level with another kind of limit, and callers then leave the clock
    // alone.
    return level ? dynamic_cast<LevelLimitTime*>(level->getLevelLimit()) : nullptr;
}

void ReplayManager::onPlayBackStateChange(BattleStateChangeEvent* event) {
    if (event->getState() != ProcessBattle::kPlaying || kMode != kModePlayBack) {
        return;
    }
    if (ProcessBattle* process = ProcessBattle::current()) {
        process->setAfterStepHook([this] { afterStep(); });
    }
    LevelLimitTime* limit = timeLimit();
    // A replay with a lower version number leaves the time to the clock. The flag keeps a second
    // playing state from taking the hold twice.
    if (limit && getVersion() >= kVersion && !_holdsTimeOver) {
        limit->holdTimeOver(true);
        _holdsTimeOver = true;
    }
    // This comes after the hold is taken, because it may release it at once: a first entry that is
    // a time-over without steps gives the time back to the clock.
    onPlayPoint();
}

void ReplayManager::onPlayPoint() {
    _baselineSteps = processSteps();
    armTimeOver();
}

// Looks at the next entry only. A time-over is consumed here and turned into an absolute step
// number, while any other control is left for getNextControlRecord. At the end of the list the
// hold stays, and getNextControlRecord releases it when it is next asked.
void ReplayManager::armTimeOver() {
    const rapidjson::Value& controls = _document.FindMember(kControls)->value;
    if (_nextControlIndex >= controls.Size()) {
        return;
    }
    const long long steps = timeOverSteps(controls[_nextControlIndex]);
    if (steps == -1) {
        return;
    }
    ++_nextControlIndex;
    if (steps >= 0) {
        _timeOverAtStep = static_cast<long long>(_baselineSteps) + steps;
    } else {
        releaseTimeOver();
    }
}

void ReplayManager::afterStep() {
    // A negative value means that no time-over is armed. The comparison is not for equality, so a
    // step number already passed still fires.
    if (_timeOverAtStep < 0 || static_cast<long long>(processSteps()) < _timeOverAtStep) {
        return;
    }
    // Cleared before the call below, so that the time-over fires once and a new one armed during
    // that call is not wiped out.
    _timeOverAtStep = -1;
    if (LevelLimitTime* limit = timeLimit()) {
        limit->timeOver();
    }
    if (_nextControlIndex >= arrayMember(_document, kControls).Size()) {
        releaseTimeOver();
    }
}

void ReplayManager::releaseTimeOver() {
    // The flag makes repeated calls harmless, which matters because several paths end the hold.
    if (!_holdsTimeOver) {
        return;
    }
    _holdsTimeOver = false;
    if (LevelLimitTime* limit = timeLimit()) {
        limit->holdTimeOver(false);
    }
}

void ReplayManager::writeLevelIdIntoJsonDocument() {
    ProcessBattle* process = ProcessBattle::current();
    BattleHost* rules = process ? process->getHost() : nullptr;
    const int levelId = rules ? rules->getLevelId() : -1;
    // A second chance appends the same id again; readers take the first.
    _document.AddMember(rapidjson::StringRef(kLevelId), levelId, _document.GetAllocator());
}

std::string ReplayManager::getJsonText() const {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    _document.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

void ReplayManager::writeJsonDocumentToFile(Durability durability) {
    // Clearing the flag and cancelling the scheduled flush first means that a direct write is not
    // followed by a second one with the same text. After a failed write the next attempt comes
    // with a later change or another direct call.
    _dirty = false;
    engine::Director::getInstance()->getScheduler()->unschedule(kFlushKey, this);
    ++_writeCount;
    const std::string path = getReplayFilePath();
    _unsynced = durability != Durability::kSynced;
    // A folder that takes no file fails every write of the battle: it is said once.
    std::string failure;
    // The write is the left operand, so it runs on each call; _writeFailed silences the log line
    // alone.
    if (!engine::AtomicFileWriter::write(path, getJsonText(), durability, &failure) &&
        !_writeFailed) {
        _writeFailed = true;
        ORCHARD_LOGW(TAG, "the replay is not recorded for this battle (%s)", failure.c_str());
    }
}

void ReplayManager::markDirty() {
    if (_dirty) {
        return;
    }
    _dirty = true;
    // A delay of zero puts the write off to the scheduler's next run. If 40 numbers are drawn
    // before that, the first schedules the flush, the other 39 return early, and the file is
    // written once.
    engine::Director::getInstance()->getScheduler()->scheduleOnce(
        [this](float) {
            if (_dirty) {
                writeJsonDocumentToFile(Durability::kRenameOnly);
            }
        },
        this, 0.0f, kFlushKey);
}

int ReplayManager::getLevelId() const {
    auto it = _document.FindMember(kLevelId);
    return it != _document.MemberEnd() && it->value.IsInt() ? it->value.GetInt() : -1;
}

long ReplayManager::getSeed() const {
    auto it = _document.FindMember(kSeed);
    return it != _document.MemberEnd() && it->value.IsInt64()
               ? static_cast<long>(it->value.GetInt64())
               : -1;
}

// A replay without a version member counts as version 1, and onPlayBackStateChange compares this
// number before it holds the clock.
int ReplayManager::getVersion() const {
    auto it = _document.FindMember(kVersionMember);
    return it != _document.MemberEnd() && it->value.IsInt() ? it->value.GetInt() : 1;
}

// Shares its cursor with takeRecordedRandom, so a call here uses up a number that play-back would
// have given to a draw.
int ReplayManager::getNextRandomNum() {
    const rapidjson::Value& randoms = _document.FindMember(kRandoms)->value;
    if (_nextRandomIndex >= randoms.Size()) {
        return -1;
    }
    return randoms[_nextRandomIndex++].GetInt();
}

bool ReplayManager::getNextControlRecord(engine::VariantMap& record) {
    const rapidjson::Value& controls = _document.FindMember(kControls)->value;
    // A time-over not taken at its place (the battle went another way) is no control.
    while (_nextControlIndex < controls.Size() &&
           timeOverSteps(controls[_nextControlIndex]) != -1) {
        ++_nextControlIndex;
    }
    if (_nextControlIndex >= controls.Size()) {
        // The player takes over: the clock decides the time again, once a time-over still
        // waiting for its step has come.
        if (_timeOverAtStep < 0) {
            releaseTimeOver();
        }
        return false;
    }
    // Members are added to the caller's map without emptying it first, so the caller should pass
    // an empty one.
    for (const auto& member : controls[_nextControlIndex++].GetObject()) {
        engine::Variant value;
        if (fromJson(member.value, value)) {
            record[std::string(member.name.GetString(), member.name.GetStringLength())] = value;
        }
    }
    if (kMode == kModePlayBack) {
        // The cursor has already moved on, so this looks at the entry behind the returned control.
        // With a swap, a time-over and a swap, returning the first swap arms the time-over and
        // leaves the cursor on the second swap.
        onPlayPoint();
    }
    return true;
}

bool ReplayManager::takeRecordedRandom(int low, int high, int& value) {
    if (kMode != kModePlayBack) {
        return false;
    }
    const rapidjson::Value& randoms = _document.FindMember(kRandoms)->value;
    if (_nextRandomIndex >= randoms.Size()) {
        // Exhausted: fresh draws, not recorded.
        return false;
    }
    const int recorded = randoms[_nextRandomIndex++].GetInt();
    // The range excludes high: for a draw from 0 to 6, a recorded 5 is taken, while a 6 shows that
    // the battle has left the recording and ends the play-back.
    if (recorded < low || recorded >= high) {
        ORCHARD_LOGW(TAG, "recorded number %d is outside the draw %d..%d", recorded, low, high - 1);
        abandonPlayBack("a recorded number does not fit its draw");
        return false;
    }
    value = recorded;
    return true;
}

// The bounds of the draw are not stored; takeRecordedRandom checks each number against the bounds
// of the draw that asks for it.
void ReplayManager::onFreshRandom(int, int, int value) {
    if (kMode == kModeRecord) {
        recodeRandomNum(value);
    }
}

void ReplayManager::abandonPlayBack(const char* why) {
    ORCHARD_LOGW(TAG, "play-back ends: %s; the battle goes on with fresh draws", why);
    // The mode is static, so it stays off after this manager is gone until it is set again.
    kMode = kModeOff;
    // Both cursors go to the end, so the methods that hand out numbers and controls without asking
    // for the mode report the end too.
    _nextRandomIndex = arrayMember(_document, kRandoms).Size();
    _nextControlIndex = arrayMember(_document, kControls).Size();
    // An armed time-over is dropped before the hold is released, so from here on the clock alone
    // ends the time.
    _timeOverAtStep = -1;
    releaseTimeOver();
}
