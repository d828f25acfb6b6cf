#pragma once

#include "engine/base/RefPtr.h"
#include "game/core/Process.h"

#include <string>

// Stand-ins for the objects that start-up creates but other subsystems build: the launch flow,
// the back-key handler and the analytics-and-sharing manager. Each owning issue replaces its
// stand-in by handing its own factory to AppDelegate::setStartupParts; nothing else uses these.
class StartupPlaceholders {
public:
    static constexpr const char* kLaunchProcessName = "launchGame";

    // A "launchGame" process of one step that logs that the launch flow is not built yet and
    // ends.
    static engine::RefPtr<Process_NS::Process> createLaunchProcess();
    static void createThirdManager();
    static void createExit();
    // The host supplies the drawing surface; headless runs have none.
    static void ensureView(const std::string& title);
};
