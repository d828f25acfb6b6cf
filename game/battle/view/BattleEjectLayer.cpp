/*
 * Turns battle events into full-screen banners and count-downs. Combo events raise a counter
 * during a turn; the next wait for a move reads it, shows the matching word and starts again from
 * 1. The banners share one animation player, which build() moves onto this layer, and the harvest
 * banner is also listed with the battle process. The two count-downs end by sending the event that
 * starts play or lets the clock go on.
 */
#include "game/battle/view/BattleEjectLayer.h"

#include "engine/base/RefPtr.h"
#include "game/battle/flow/CountDownEvent.h"
#include "game/battle/flow/ProcessBattle.h"
#include "game/battle/model/BattleComboChangeEvent.h"
#include "game/battle/model/BattlePauseEvent.h"
#include "game/battle/model/BattleStateChangeEvent.h"
#include "game/battle/model/BattleWaitMoveEvent.h"
#include "game/battle/view/EjectAnimationLayer.h"
#include "game/battle/view/SoundAndMusicManager.h"
#include "game/core/EventCenter.h"
#include "game/core/ProcessActionManager.h"
#include "game/ui/CountDown.h"
#include "game/ui/PauseEvent.h"

namespace {
struct ComboRow {
    int from;
    BattleEjectLayer::ComboWord word;
};
// Checked from the top: the first row whose lower bound the counter reaches.
constexpr ComboRow kComboWords[] = {
    {12, {"combo5", "310_praise_wonderful.mp3"}}, {10, {"combo4", "309_praise_delicious.mp3"}},
    {8, {"combo3", "308_praise_yummy.mp3"}},      {6, {"combo2", "307_praise_juicy.mp3"}},
    {3, {"combo1", "306_praise_fruity.mp3"}},
};
} // namespace

const BattleEjectLayer::ComboWord* BattleEjectLayer::comboWordFor(int n) {
    // A counter of 9 fails the rows for 12 and 10 and takes the row for 8, combo3. The table must
    // stay in falling order, or a low bound would hide the higher ones. The result points into
    // static data and is not the caller's to free.
    for (const ComboRow& row : kComboWords) {
        if (n >= row.from) {
            return &row.word;
        }
    }
    return nullptr;
}

engine::RefPtr<BattleEjectLayer> BattleEjectLayer::create() {
    auto layer = engine::makeAutoreleased<BattleEjectLayer>();
    layer->build();
    return layer;
}

BattleEjectLayer::BattleEjectLayer() = default;

BattleEjectLayer::~BattleEjectLayer() = default;

void BattleEjectLayer::build() {
    // The player is shared and may still hang on an earlier parent; the local reference keeps it
    // alive between leaving that parent and joining this layer.
    engine::RefPtr<EjectAnimationLayer> player(EjectAnimationLayer::getInstance());
    player->removeFromParentAndCleanup(false);
    player->clear();
    addChild(player.get());
    Event_NS::EventCenter* centre = Event_NS::EventCenter::getInstance();
    centre->addObserver(this, &BattleEjectLayer::onWaitMove);
    centre->addObserver(this, &BattleEjectLayer::onComboChange);
    centre->addObserver(this, &BattleEjectLayer::onCountDown);
    centre->addObserver(this, &BattleEjectLayer::onPause);
    centre->addObserver(this, &BattleEjectLayer::onStateChange);
}

void BattleEjectLayer::startGame() {
    ProcessBattle* process = ProcessBattle::current();
    // Once play has begun, a late or repeated count-down sends no second kPlaying event.
    if (process && process->getState() == ProcessBattle::kNotStarted) {
        BattleStateChangeEvent::create(ProcessBattle::kPlaying)->happen();
    }
}

void BattleEjectLayer::pauseGame() {
    BattlePauseEvent::create(false)->happen();
}

void BattleEjectLayer::onComboChange(BattleComboChangeEvent* event) {
    const int change = event->getChangeNum();
    // Two counted changes take the counter from 1 to 3, the lowest value that earns a word; other
    // kinds of change leave it alone.
    if (change == BattleComboChangeEvent::kRaise || change == BattleComboChangeEvent::kKeep) {
        ++_combo;
    }
}

void BattleEjectLayer::onWaitMove(BattleWaitMoveEvent*) {
    if (const ComboWord* word = comboWordFor(_combo)) {
        EjectAnimationLayer::getInstance()->playEjectAnimation(kComboLayout, word->animation,
                                                               nullptr, _combo);
        SoundAndMusicManager::getInstance()->playEffect(word->sound);
    }
    // Reset even when no word was shown, so that a short turn adds nothing to the next.
    _combo = 1;
}

void BattleEjectLayer::onStateChange(BattleStateChangeEvent*) {
    ProcessBattle* process = ProcessBattle::current();
    if (!process || process->getState() != ProcessBattle::kHarvest) {
        return;
    }
    EjectAnimationLayer* player = EjectAnimationLayer::getInstance();
    // Listed before the banner can end, so the next step waits for it.
    process->getActionManager()->addActionNode(player);
    player->playEjectAnimation(kComboLayout, EjectAnimation::kHarvestTime);
    SoundAndMusicManager::getInstance()->playEffect("505_harvest_time.mp3");
}

void BattleEjectLayer::onCountDown(CountDownEvent*) {
    // The callback holds a reference, so the layer lives at least as long as the count-down keeps
    // the callback.
    engine::RefPtr<BattleEjectLayer> self(this);
    CountDown::play([self] { self->startGame(); });
}

void BattleEjectLayer::onPause(PauseEvent*) {
    engine::RefPtr<BattleEjectLayer> self(this);
    CountDown::play([self] { self->pauseGame(); });
}
