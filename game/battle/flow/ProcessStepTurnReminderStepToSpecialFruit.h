#pragma once

#include "game/battle/model/BattleModelTypes.h"
#include "game/core/ProcessStepNormal.h"

// Turns every remaining move of a move-limited level into a line fruit, 0.15 s apart, each
// on a plain fruit drawn at random; the chain check then sets them off. A board without any
// plain fruit stops the conversions (a log line says how many moves were left unconverted).
class ProcessStepTurnReminderStepToSpecialFruit : public Process_NS::ProcessStepNormal {
public:
    static constexpr float kConvertInterval = 0.15f;
    // The conversion lands this long after its event (BattleConvertRemainderStepEvent).
    static constexpr float kConvertDelay = 0.6f;

    static engine::RefPtr<ProcessStepTurnReminderStepToSpecialFruit>
    create(Process_NS::Process* process);
    explicit ProcessStepTurnReminderStepToSpecialFruit(Process_NS::Process* process);

    void excute() override;

private:
    static bool holdsPlainFruit(const Grid* grid);
    // Posts the conversions; answers how many were posted.
    int convertRemainingMoves(int moves);
};
