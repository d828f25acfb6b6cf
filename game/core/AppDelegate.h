#pragma once

#include "engine/base/RefPtr.h"
#include "game/core/Process.h"

#include <functional>
#include <memory>
#include <string>

class BackgroundMusicControl;

// The application object: the front door the host drives through start, background and
// foreground. There is one; the host creates it through createApplication().
class AppDelegate {
public:
    static constexpr const char* kViewTitle = "My Game";
    static constexpr double kFrameInterval = 1.0 / 60.0;

    // What start-up creates that other subsystems build (the game's are in GameStartup). An
    // empty entry keeps the default: the host supplies the view, the analytics manager is
    // created, there is no back-key handler and no launch process.
    struct StartupParts {
        // Creates and installs a view with this title when the host has none yet.
        std::function<void(const std::string& title)> ensureView;
        std::function<void()> createThirdManager;
        std::function<void()> createExit;
        std::function<engine::RefPtr<Process_NS::Process>()> createLaunchProcess;
    };

    // The native entry: one log line tagged "main", then the application object.
    static std::unique_ptr<AppDelegate> createApplication();
    // The living application object, or null.
    static AppDelegate* getInstance();

    AppDelegate();
    virtual ~AppDelegate();
    AppDelegate(const AppDelegate&) = delete;
    AppDelegate& operator=(const AppDelegate&) = delete;

    void setStartupParts(StartupParts parts);
    // Not owned; null means no music to pause.
    void setBackgroundMusic(BackgroundMusicControl* music) { _music = music; }

    // Seeds the random source, fits the drawing size, fixes the frame rate, creates the early
    // objects, points look-ups at the resource folder and runs the launch process. Always
    // reports success.
    virtual bool applicationDidFinishLaunching();
    // No more frames, then the music pauses.
    virtual void applicationDidEnterBackground();
    // Frames again, timers re-aligned with the wall clock, then the music resumes.
    virtual void applicationWillEnterForeground();

private:
    StartupParts _parts;
    BackgroundMusicControl* _music = nullptr;
};
