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

// Runs an application on the desktop: a window titled "Orchard" showing the design area
// stretched over it (exact fit), a 60 Hz loop with the measured delta, the mouse as one
// touch and its wheel as scrolling, Escape as the back key, F11 and Alt+Enter switching
// between the window and the full screen, minimise and restore as background and foreground.
// With --headless there is no window: frames run back to back with a delta of 1/60 s. Without
// it, a run that can open no window fails (exit code 1) with the reason in the log.
class DesktopShell {
public:
    explicit DesktopShell(ShellOptions options);
    ~DesktopShell();

    // Returns the process exit code.
    int run(Application& application);
    // For a program that returns from main right after run: the sound device is then left
    // for the operating system to close, which saves waiting for it at every exit.
    void setProcessEndsAfterRun(bool ends) { _processEndsAfterRun = ends; }
    // A PNG resource (under the resource folder) shown as the window's icon; a missing or
    // damaged one leaves the desktop's default, with a log line.
    void setIconResource(const std::string& name) { _iconResource = name; }

    // Writes the frame being drawn to a PNG when it is finished (windowed runs only).
    static void requestScreenshot(const std::string& path);

    // The folder whose "publish" the game reads: `given` when it holds one, else the first of
    // the installed layout beside the program (../share/games/orchard), the program's folder,
    // the build tree it came from (its parents) and, for a program still in the build tree of
    // its source, that source tree; none (and an error line) when no such folder exists.
    static std::optional<std::string> findResourceRoot(const std::string& given);
    // The same search from a given program folder and source tree (empty: none), for tests.
    static std::optional<std::string> findResourceRoot(const std::string& programFolder,
                                                       const std::string& sourceTree,
                                                       const std::string& buildTree);
    static constexpr const char* kResourceFolder = "publish";
    // Where an installed program keeps its resources, from the folder of its binary.
    static constexpr const char* kInstalledResources = "../share/games/orchard";

    // The default window size: the 720 x 1280 design fitted on the desktop.
    static constexpr float kDesignWidth = 720.0f;
    static constexpr float kDesignHeight = 1280.0f;
    static constexpr const char* kTitle = "Orchard";
    // The 2x art is the sharpest there is: a denser screen gets no bigger window.
    static constexpr float kMaxDensity = 2.0f;

private:
    int runHeadless(Application& application);
    int runWindowed(Application& application);
    // One frame of the window's loop; false when the loop should end.
    bool windowedFrame(Application& application);
    // With --fps: one log line a second with the frames drawn in it.
    void countFrame(uint64_t now, double frequency);
    // False when the loop should end.
    bool pumpEvents(Application& application);
    void handleWindowEvent(Application& application, const void* event);
    void handleMouse(const void* event);
    void handleKey(const void* event, bool pressed);
    void handleWheel(const void* event);
    void toggleFullscreen();
    void showIcon();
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
    uint64_t _fpsSince = 0;
    int _fpsFrames = 0;
    Application* _application = nullptr;
    std::string _iconResource;
};

} // namespace engine
