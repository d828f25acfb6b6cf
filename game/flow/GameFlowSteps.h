#pragma once

class FlowScreens;

// Registers the launch and game flow's steps with the step registry under the names the
// process definition file uses ("showLogo", "showCover", "loadData", "enterMainScene",
// "enterLevelInf", "enterFight", "enterOver"). The steps that show something are made with
// `screens`, which must outlive the registrations.
class GameFlowSteps {
public:
    static void registerSteps(FlowScreens& screens);
};
