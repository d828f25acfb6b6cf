#pragma once

// Registers the battle flow's steps with the step registry under the names that the process
// definition file uses for the end-of-level sub-processes.
class BattleFlowSteps {
public:
    static void registerSteps();
};
