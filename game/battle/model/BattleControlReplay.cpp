/*
 * Drives a battle from recorded actions instead of touches. The wait-for-move event and the change
 * to the playing state both lead to process(), which pulls records from the running host one at a
 * time. Each record becomes an empty use event that decodes its own data from the record and is
 * then executed. The outcome decides whether the loop takes another record, stops until the next
 * wait, or hands control over through resetControl().
 */
#include "game/battle/model/BattleControlReplay.h"

#include "engine/base/Log.h"
#include "game/battle/model/BattleControlRecord.h"
#include "game/battle/model/BattleHost.h"
#include "game/battle/model/BattleStateChangeEvent.h"
#include "game/battle/model/BattleUseExchangeEvent.h"
#include "game/battle/model/BattleUseFreeHandEvent.h"
#include "game/battle/model/BattleUsePineappleEvent.h"
#include "game/battle/model/BattleUseScoopEvent.h"
#include "game/battle/model/BattleWaitMoveEvent.h"
#include "game/core/EventCenter.h"

#include <cmath>

namespace {

constexpr const char* TAG = "BattleControl";

// Answers false both when no battle runs and when the host has no record left, so the caller
// treats the two alike and ends the replay.
bool takeNextRecord(engine::VariantMap& record) {
    BattleHost* host = Battle::getRunningHost();
    if (!host) {
        ORCHARD_LOGE(TAG, "replay control without a battle to take recorded controls from");
        return false;
    }
    // The caller reuses one map for the whole loop; clearing it keeps keys of the previous record
    // from mixing into this one.
    record.clear();
    return host->getNextControlRecord(record);
}

template <typename E>
RefPtr<Event_NS::Event> makeEvent(RecordControlTarget*& target) {
    // E must derive from both Event and RecordControlTarget. The target is a borrowed pointer into
    // the same object, valid only while the returned reference keeps the event alive.
    RefPtr<E> event = engine::makeAutoreleased<E>();
    target = event.get();
    return event;
}

// The record's control type, or -1 when it has none that is a whole number.
int readControlType(const engine::VariantMap& record) {
    auto type = record.find(BattleControlRecord::kControlType);
    if (type == record.end() || !type->second.isNumber()) {
        return -1;
    }
    // Control types are small; anything else (fractions, huge values) names none.
    const double value = type->second.asDouble();
    // Written as a negated range test so that NaN, which fails both comparisons, is rejected too.
    // The range also keeps the cast below defined. 3.0 gives 3, while 2.5 truncates to 2, differs
    // and gives -1.
    if (!(value >= 0.0 && value <= 100.0) || std::trunc(value) != value) {
        return -1;
    }
    return static_cast<int>(value);
}

// The recorded action's event, made empty so that it reads its data from the record.
RefPtr<Event_NS::Event> makeUseEvent(int controlType, RecordControlTarget*& target) {
    switch (controlType) {
    case BattleControlRecord::kExchange:
        return makeEvent<BattleUseExchangeEvent>(target);
    case BattleControlRecord::kScoop:
        return makeEvent<BattleUseScoopEvent>(target);
    case BattleControlRecord::kFreeHand:
        return makeEvent<BattleUseFreeHandEvent>(target);
    case BattleControlRecord::kPineapple:
        return makeEvent<BattleUsePineappleEvent>(target);
    default:
        return nullptr;
    }
}

} // namespace

BattleControlReplay::BattleControlReplay() : BattleControl(kReplay) {
    auto* center = Event_NS::EventCenter::getInstance();
    center->addObserver(this, &BattleControlReplay::onBattleWaitMoveEventHappened);
    center->addObserver(this, &BattleControlReplay::onBattleStateChangeEventHappened);
}

BattleControlReplay::~BattleControlReplay() = default;

void BattleControlReplay::onBattleWaitMoveEventHappened(BattleWaitMoveEvent*) {
    BattleHost* host = Battle::getRunningHost();
    // Outside the playing state a wait must not use up a record.
    if (host && host->getBattleState() == Battle::kPlaying) {
        process();
    }
}

void BattleControlReplay::onBattleStateChangeEventHappened(BattleStateChangeEvent* event) {
    if (event->getState() == Battle::kPlaying) {
        process();
    }
}

void BattleControlReplay::process() {
    // A recorded action may make the battle wait again inside its own dispatch; the loop
    // below already goes on after a pineapple, so a nested call must not take a record too.
    if (_isProcessing) {
        return;
    }
    // The executed action or resetControl() may let go of this control, yet _isProcessing is still
    // written after the actions have run.
    RefPtr<BattleControl> keepAlive(this);
    _isProcessing = true;
    const bool waitEnded = playUntilTheWaitEnds();
    _isProcessing = false;
    if (!waitEnded) {
        resetControl();
    }
}

bool BattleControlReplay::playUntilTheWaitEnds() {
    engine::VariantMap record;
    // With a pineapple record followed by an exchange record, both are posted in this one call:
    // the first leaves the wait open, the second ends it.
    while (takeNextRecord(record)) {
        switch (playRecord(record)) {
        case Outcome::kWaitEnds:
            return true;
        case Outcome::kBroken:
            return false;
        case Outcome::kWaitGoesOn:
        case Outcome::kSkipped:
            break;
        }
    }
    return false;
}

BattleControlReplay::Outcome BattleControlReplay::playRecord(const engine::VariantMap& record) {
    const int controlType = readControlType(record);
    RecordControlTarget* target = nullptr;
    RefPtr<Event_NS::Event> event = makeUseEvent(controlType, target);
    if (!event) {
        ORCHARD_LOGW(TAG, "recorded control of unknown type; skipped");
        return Outcome::kSkipped;
    }
    // A mismatch means the board no longer agrees with the recording, so the replay stops here,
    // unlike an unknown type, which is passed over.
    if (!target->decodeRecord(record)) {
        ORCHARD_LOGW(TAG, "recorded control does not fit the board; the player takes over");
        return Outcome::kBroken;
    }
    target->excuteControl();
    return controlType == BattleControlRecord::kPineapple ? Outcome::kWaitGoesOn
                                                          : Outcome::kWaitEnds;
}
