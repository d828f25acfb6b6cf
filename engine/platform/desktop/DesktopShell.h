#pragma once

#include "engine/platform/desktop/ShellOptions.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Application;
class DesktopWindow;
class GLView;

// Runs an application on the desktop: a window titled "My Game" showing the design area
// stretched over it (exact fit), a 60 Hz loop with the measured delta, the mouse as one
// touch, Escape as the back key, minimise and restore as background and foreground. With
// --headless there is no window: frames run back to back with a delta of 1/60 s.
class DesktopShell {
public:
    explicit DesktopShell(ShellOptions options);
    ~DesktopShell();

    // Returns the process exit code.
    int run(Application& application);
    // For a program that returns from main right after run: the sound device is then left
    // for the operating system to close, which saves waiting for it at every exit.
    void setProcessEndsAfterRun(bool ends) { _processEndsAfterRun = ends; }

    // Writes the frame being drawn to a PNG when it is finished (windowed runs only).
    static void requestScreenshot(const std::string& path);

    // The folder whose "publish" the game reads: `given` when it holds one, else the first of
    // the program's folder and its parents, the source tree, the working folder; none (and an
    // error line) when no such folder exists.
    static std::optional<std::string> findResourceRoot(const std::string& given);
    static constexpr const char* kResourceFolder = "publish";

    // The default window size: the 720 x 1280 design fitted on the desktop.
    static constexpr float kDesignWidth = 720.0f;
    static constexpr float kDesignHeight = 1280.0f;
    static constexpr const char* kTitle = "My Game";

private:
    int runHeadless(Application& application);
    int runWindowed(Application& application);
    // One frame of the window's loop; false when the loop should end.
    bool windowedFrame(Application& application);
    // False when the loop should end.
    bool pumpEvents(Application& application);
    void handleWindowEvent(Application& application, const void* event);
    void handleMouse(const void* event);
    void handleKey(const void* event, bool pressed);
    bool finishFrame();

    ShellOptions _options;
    std::unique_ptr<DesktopWindow> _window;
    std::unique_ptr<GLView> _view;
    int _framesRun = 0;
    bool _screenshotFailed = false;
    bool _background = false;
    bool _mouseDown = false;
    bool _processEndsAfterRun = false;
    uint64_t _lastFrame = 0;
    Application* _application = nullptr;
};

} // namespace engine
