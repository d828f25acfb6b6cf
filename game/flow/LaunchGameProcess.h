#pragma once

#include "engine/base/RefPtr.h"
#include "game/core/Process.h"

class FlowScreens;

// The launch: logos, cover, loading, the wait for the player, the story for a new player.
// However it ends (stopped for a returning player, run off its end after the story) it starts
// "GameProcess" from the process definition file. Its cover and loading steps show themselves
// on the screens it is made with.
class LaunchGameProcess : public Process_NS::Process {
public:
    static constexpr const char* kName = "launchGame";
    static constexpr const char* kGameProcess = "GameProcess";
    static constexpr const char* kProcessFile = "config/Processes.plist";

    static engine::RefPtr<LaunchGameProcess> create(FlowScreens& screens);
    explicit LaunchGameProcess(FlowScreens& screens);

    void onStopped() override;
    void onFinished() override;
};
