#pragma once

// Registers the launch and game flow's steps with the step registry under the names the
// process definition file uses ("showLogo", "showCover", "loadData", "enterMainScene",
// "enterLevelInf", "enterFight", "enterOver").
class GameFlowSteps {
public:
    static void registerSteps();
};
