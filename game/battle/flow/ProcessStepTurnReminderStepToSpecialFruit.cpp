/*
 * Spreads the moves left in a move-limited level over randomly drawn plain fruits as delayed
 * conversion events, then jumps to the world check. The number of events posted decides how long
 * the actions are held, so the wait does not end before the last conversion has landed.
 */
#include "game/battle/flow/ProcessStepTurnReminderStepToSpecialFruit.h"

#include "engine/base/Log.h"
#include "game/battle/flow/BattleStepSupport.h"
#include "game/battle/flow/ProcessBattle.h"
#include "game/battle/flow/ProcessStepCheckWorldRemoveable.h"
#include "game/battle/model/Battle.h"
#include "game/battle/model/BattleConvertRemainderStepEvent.h"
#include "game/battle/model/Fruit.h"
#include "game/battle/model/Grid.h"
#include "game/core/Random.h"

#include <algorithm>

engine::RefPtr<ProcessStepTurnReminderStepToSpecialFruit>
ProcessStepTurnReminderStepToSpecialFruit::create(Process_NS::Process* process) {
    return engine::makeAutoreleased<ProcessStepTurnReminderStepToSpecialFruit>(process);
}

ProcessStepTurnReminderStepToSpecialFruit::ProcessStepTurnReminderStepToSpecialFruit(
    Process_NS::Process* process)
    : ProcessStepNormal(process) {}

bool ProcessStepTurnReminderStepToSpecialFruit::holdsPlainFruit(const Grid* grid) {
    const Fruit* fruit = grid ? grid->getFruit() : nullptr;
    return fruit && !fruit->asSpecialFruit();
}

void ProcessStepTurnReminderStepToSpecialFruit::excute() {
    ProcessBattle* battleProcess = BattleStepSupport::process();
    BattleHost* rules = battleProcess ? battleProcess->getHost() : nullptr;
    // Without a host, or under another kind of limit, no move is converted and the step still goes
    // on to the world check.
    int moves = 0;
    if (rules && rules->getLimitType() == LevelLimit::kMovement) {
        moves = std::max(0, rules->getReminderStep());
    }
    const int posted = convertRemainingMoves(moves);
    if (posted > 0) {
        // With 5 events the last one starts after 4 * 0.15 = 0.6 s and lands at 1.2 s. The hold
        // lasts 1.35 s, one interval longer.
        BattleStepSupport::holdActionsFor(kConvertInterval * static_cast<float>(posted - 1) +
                                          kConvertDelay + kConvertInterval);
    }
    RefPtr<ProcessStepTurnReminderStepToSpecialFruit> self(this);
    BattleStepSupport::waitForActions(
        this, [self] { self->stepToProcess<ProcessStepCheckWorldRemoveable>(); });
}

int ProcessStepTurnReminderStepToSpecialFruit::convertRemainingMoves(int moves) {
    Battle* battle = BattleStepSupport::battle();
    const std::vector<int> keys = battle->getGridKeys();
    for (int i = 0; i < moves; ++i) {
        // This test has to come before the draw: on a board without a plain fruit the loop below
        // would never end.
        const bool anyPlain = std::any_of(keys.begin(), keys.end(), [battle](int key) {
            return holdsPlainFruit(battle->getGridByKey(key));
        });
        if (!anyPlain) {
            ORCHARD_LOGW("Battle", "no plain fruit left; %d remaining moves not converted",
                         moves - i);
            return i;
        }
        Grid* grid = nullptr;
        // The grid starts as null, which does not count as a plain fruit, so at least one number
        // is drawn for each move. Grids without a plain fruit are drawn again.
        while (!holdsPlainFruit(grid)) {
            grid = battle->getGridByKey(
                keys[static_cast<size_t>(getRandom(static_cast<int>(keys.size())))]);
        }
        RefPtr<BattleConvertRemainderStepEvent> event =
            BattleConvertRemainderStepEvent::create(grid);
        Battle::happenLater(event, kConvertInterval * static_cast<float>(i));
    }
    return moves;
}
