/*
 * Finds the resource folder, then drives an Application either headless with a fixed time step or
 * in an SDL window with measured time. In a window each frame first drains SDL's events into the
 * EventDispatcher, then runs the Director, then takes screenshots and swaps. The resource root and
 * the current GLView are set before the application launches. Minimizing or hiding the window
 * raises a background flag that stops the Director's frames until the window shows again. The
 * run's result becomes the process exit code: 2 for bad options, 1 for a failed start or final
 * screenshot, otherwise the Director's own code.
 */
#include "engine/platform/desktop/DesktopShell.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/SDLMixerAudioEngine.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/platform/Application.h"
#include "engine/platform/GLView.h"
#include "engine/platform/desktop/DesktopWindow.h"
#include "engine/render/Image.h"
#include "engine/scene/EventDispatcher.h"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <filesystem>

namespace engine {

namespace {
constexpr const char* kTag = "shell";
// Serves as the headless time step, the pace of the windowed desktop loop and the assumed length
// of the first windowed frame.
constexpr double kFrameSeconds = 1.0 / 60.0;
#ifdef __EMSCRIPTEN__
constexpr bool kInBrowser = true;
#else
constexpr bool kInBrowser = false;
#endif

// Keys without an entry map to NONE, which handleKey drops, so a new key reaches the game only
// once it is listed here.
KeyCode keyOf(SDL_Keycode key) {
    switch (key) {
    case SDLK_ESCAPE:
        return KeyCode::ESCAPE;
    case SDLK_AC_BACK:
        return KeyCode::BACK;
    case SDLK_MENU:
        return KeyCode::MENU;
    case SDLK_RETURN:
        return KeyCode::ENTER;
    case SDLK_SPACE:
        return KeyCode::SPACE;
    case SDLK_LEFT:
        return KeyCode::LEFT;
    case SDLK_RIGHT:
        return KeyCode::RIGHT;
    case SDLK_UP:
        return KeyCode::UP;
    case SDLK_DOWN:
        return KeyCode::DOWN;
    default:
        return KeyCode::NONE;
    }
}
} // namespace

#ifdef __EMSCRIPTEN__
// The page's back (the browser's back button or gesture) is the back key, pressed and, a few
// frames later as a key would be, released.
extern "C" EMSCRIPTEN_KEEPALIVE void orchard_back(int pressed) {
    // Only queues the key, as handleKey does, so the game receives it through the same dispatcher
    // as a real key.
    EventDispatcher::getInstance()->queueKey(KeyCode::BACK, pressed != 0);
}
#endif

namespace {
// The error_code overload turns an unreadable or missing path into false instead of an exception,
// so one bad candidate does not end the search.
bool holdsResources(const std::filesystem::path& folder) {
    std::error_code ec;
    return std::filesystem::is_directory(folder / DesktopShell::kResourceFolder, ec);
}
} // namespace

namespace {
// Compares whole path components, not characters: /src/build/bin is inside /src/build, but
// /src/build2 is not. A folder counts as inside itself.
bool isInside(const std::filesystem::path& folder, const std::filesystem::path& tree) {
    if (tree.empty()) {
        return false;
    }
    std::error_code ec;
    // Both paths are made canonical first, so symbolic links and ".." parts cannot make the same
    // folder look like two different ones.
    std::filesystem::path a = std::filesystem::weakly_canonical(folder, ec);
    std::filesystem::path b = std::filesystem::weakly_canonical(tree, ec);
    auto [end, unused] = std::mismatch(b.begin(), b.end(), a.begin(), a.end());
    (void)unused;
    // The folder is inside when the tree's components run out without a mismatch. An empty tree
    // path would run out at once and contain everything, hence the first test.
    return !b.empty() && end == b.end();
}
} // namespace

// Collects candidates from the most specific to the least and returns the first that holds the
// resource folder. With the program in /src/build/bin and the build tree /src/build, the order is
// the installed folder beside the program, /src/build/bin, /src/build, the source tree, then the
// current directory. An empty program folder leaves only the current directory.
std::optional<std::string> DesktopShell::findResourceRoot(const std::string& programFolder,
                                                          const std::string& sourceTree,
                                                          const std::string& buildTree) {
    std::vector<std::filesystem::path> candidates;
    if (!programFolder.empty()) {
        std::filesystem::path program(programFolder);
        candidates.push_back(program / kInstalledResources);
        candidates.push_back(program);
        // A program in its build tree: the folders up to the tree's top, then the source
        // tree it was built from. A copy anywhere else never reads that source tree.
        if (isInside(program, buildTree)) {
            std::filesystem::path top = std::filesystem::weakly_canonical(buildTree);
            // Starts at the parent because the program's own folder is already a candidate.
            for (auto folder = std::filesystem::weakly_canonical(program).parent_path();
                 isInside(folder, top); folder = folder.parent_path()) {
                candidates.push_back(folder);
                // The parent of a root is the root itself, so without this stop a build tree at
                // the root would keep the loop going for good.
                if (folder == folder.root_path()) {
                    break;
                }
            }
            if (!sourceTree.empty()) {
                candidates.emplace_back(sourceTree);
            }
        }
    }
    candidates.emplace_back(".");
    for (const auto& folder : candidates) {
        if (holdsResources(folder)) {
            return folder.lexically_normal().string();
        }
    }
    return std::nullopt;
}

// A folder given by the user is taken or refused, with no fallback to the search, so a mistyped
// option is reported instead of quietly loading other resources.
std::optional<std::string> DesktopShell::findResourceRoot(const std::string& given) {
    if (!given.empty()) {
        if (holdsResources(given)) {
            return given;
        }
        ORCHARD_LOGE(kTag, "--resources %s: no %s folder there", given.c_str(), kResourceFolder);
        return std::nullopt;
    }
    std::string program;
    // SDL allocates this string, so it is copied and released with SDL_free. When SDL cannot tell
    // the folder, program stays empty and the search covers only the current directory.
    if (char* base = SDL_GetBasePath()) {
        program = base;
        SDL_free(base);
    }
#if defined(ORCHARD_SOURCE_TREE) && defined(ORCHARD_BUILD_TREE)
    std::optional<std::string> found =
        findResourceRoot(program, ORCHARD_SOURCE_TREE, ORCHARD_BUILD_TREE);
#else
    // A build that was not told its trees passes empty ones; isInside is then false and the walk
    // up the folders is skipped.
    std::optional<std::string> found = findResourceRoot(program, "", "");
#endif
    if (found) {
        ORCHARD_LOGD(kTag, "resources from %s", found->c_str());
        return found;
    }
    ORCHARD_LOGE(kTag,
                 "no %s folder in %s beside the program, next to it, in its build tree or here; "
                 "give one with --resources DIR",
                 kResourceFolder, kInstalledResources);
    return std::nullopt;
}

DesktopShell::DesktopShell(ShellOptions options) : _options(std::move(options)) {}

DesktopShell::~DesktopShell() {
    // The renderer goes before its context, the context before SDL.
    _window.reset();
    // The view's destructor also clears the current-view pointer if it still points here, so
    // getCurrent() does not return a dead view.
    _view.reset();
}

int DesktopShell::run(Application& application) {
    // All option errors are logged before the usage text, and nothing has been started yet when
    // the run ends with 2.
    for (const auto& error : _options.errors) {
        ORCHARD_LOGE(kTag, "%s", error.c_str());
    }
    if (!_options.errors.empty()) {
        ORCHARD_LOGE(kTag, "%s", ShellOptions::usage());
        return 2;
    }
    std::optional<std::string> root = findResourceRoot(_options.resources);
    if (!root) {
        // A missing folder is a usage error (2) when the user named it and a plain failure (1)
        // when the search came up empty.
        return _options.resources.empty() ? 1 : 2;
    }
    // Has to come before the run itself, since showIcon builds its path from this root before the
    // application launches.
    FileUtils::getInstance()->setResourceRoot(*root);
    int code = _options.headless ? runHeadless(application) : runWindowed(application);
    // The Director's exit code counts only after a run that ended normally; a failed launch keeps
    // its own code.
    if (code == 0) {
        code = Director::getInstance()->getExitCode();
    }
    if (_processEndsAfterRun) {
        AudioEngine::destroyInstanceAtProcessEnd();
    } else {
        AudioEngine::destroyInstance();
    }
    _window.reset();
    // A failed final screenshot turns success into 1 but does not hide a code that is already
    // nonzero.
    return code == 0 && _screenshotFailed ? 1 : code;
}

// Runs frames back to back without waiting, each advancing the game by exactly 1/60 s: 120 frames
// are two seconds of game time however fast the machine is. A negative frame count runs until the
// Director ends.
int DesktopShell::runHeadless(Application& application) {
    Size size = _options.size.value_or(Size(kDesignWidth, kDesignHeight));
    _view = std::make_unique<GLView>(kTitle, size);
    // Made current before the launch, so that application code calling GLView::getCurrent() there
    // finds a view.
    GLView::setCurrent(_view.get());
    if (!application.applicationDidFinishLaunching()) {
        return 1;
    }
    Director* director = Director::getInstance();
    while (!director->isEnding() && (_options.frames < 0 || _framesRun < _options.frames)) {
        director->mainLoop(float(kFrameSeconds));
        ++_framesRun;
    }
    ORCHARD_LOGI(kTag, "ran %d headless frames", _framesRun);
    return 0;
}

namespace {
// Without a display SDL falls back on a driver that shows nothing; a window nobody sees is
// only wanted when that driver was asked for (SDL_VIDEODRIVER=offscreen). The driver it
// would fall back on, or "" when it finds a display (or cannot start, which the window's own
// creation then reports).
std::string unaskedInvisibleDriver() {
    // A driver named in the environment was asked for, so there is nothing to probe. A failed
    // start also gives "" and leaves the report to the window's creation.
    if (SDL_getenv("SDL_VIDEODRIVER") || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return "";
    }
    // Copied before the subsystem quits, because SDL reports no current driver afterwards.
    const char* current = SDL_GetCurrentVideoDriver();
    std::string driver = current ? current : "";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return driver == "offscreen" || driver == "dummy" || driver == "evdev" ? driver : "";
}
} // namespace

int DesktopShell::runWindowed(Application& application) {
    // Makes SDL use EGL instead of GLX on X11. It must be set before the window is created, when
    // SDL sets up its OpenGL support.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (std::string driver = unaskedInvisibleDriver(); !driver.empty()) {
        ORCHARD_LOGE(kTag,
                     "no window can be opened: no display (DISPLAY or WAYLAND_DISPLAY) was "
                     "found, only SDL's invisible \"%s\" driver; --headless runs without a "
                     "window, SDL_VIDEODRIVER=offscreen draws without a display",
                     driver.c_str());
        return 1;
    }
    Size windowSize = _options.size.value_or(Size());
    if (!_options.size) {
        // Measuring the desktop needs the video subsystem, which is started just for this and
        // released by the matching quit below.
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        windowSize = DesktopWindow::fitOnDesktop(Size(kDesignWidth, kDesignHeight),
                                                 DesktopWindow::displayDensity(kMaxDensity));
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    _window = DesktopWindow::create(kTitle, int(windowSize.width), int(windowSize.height), true);
    if (!_window) {
        // The reason is on the line before (no display, no video driver, no OpenGL ES).
        ORCHARD_LOGE(kTag, "no window can be opened; --headless runs without one");
        return 1;
    }
    showIcon();
    _view = std::make_unique<GLView>(kTitle, _window->getDrawableSize());
    GLView::setCurrent(_view.get());
    AudioEngine::setInstance(std::make_unique<SDLMixerAudioEngine>());
    if (!application.applicationDidFinishLaunching()) {
        return 1;
    }
    const double frequency = double(SDL_GetPerformanceFrequency());
    // The first frame stands for one frame's time, as every frame does headless. Timed from
    // here it would be a few microseconds long, and whatever is due at the frame rate (the
    // launch's first step, which shows the logo) would wait for the next one, leaving the
    // first frame on screen blank.
    _lastFrame = SDL_GetPerformanceCounter() - Uint64(kFrameSeconds * frequency);
#ifdef __EMSCRIPTEN__
    // The browser owns the loop and calls a frame at each of its animation frames. This does
    // not return: the page keeps the program alive, so the shell and the game it runs must
    // outlive main's stack (the web entry point makes them on the heap).
    _application = &application;
    // The 0 lets the browser's animation frames set the pace, and the true makes this call unwind
    // the stack instead of returning, so the code after it in run() is not reached in a browser.
    emscripten_set_main_loop_arg(
        [](void* shell) {
            auto* self = static_cast<DesktopShell*>(shell);
            if (!self->windowedFrame(*self->_application)) {
                // The game ended (its back key on the map): the page says so.
                emscripten_cancel_main_loop();
                EM_ASM({
                    if (Module.onGameEnded)
                        Module.onGameEnded();
                });
            }
        },
        this, 0, true);
#else
    for (;;) {
        Uint64 start = SDL_GetPerformanceCounter();
        if (!windowedFrame(application)) {
            break;
        }
        // The time spent includes the swap, so a swap that already waited for the display leaves
        // little or nothing to sleep. A frame that took 5 ms sleeps 11 ms, the remaining 11.67 cut
        // to whole milliseconds. In the background windowedFrame does its own waiting.
        double spent = double(SDL_GetPerformanceCounter() - start) / frequency;
        if (!_background && spent < kFrameSeconds) {
            SDL_Delay(Uint32((kFrameSeconds - spent) * 1000.0));
        }
    }
#endif
    return 0;
}

// Runs one step of the windowed loop; false tells the caller to stop. Events are pumped before the
// Director runs, so input queued now is there for this frame. A Director that ends during mainLoop
// still gets its frame shown, and the next call stops.
bool DesktopShell::windowedFrame(Application& application) {
    Director* director = Director::getInstance();
    if (director->isEnding() || !pumpEvents(application)) {
        return false;
    }
    if (_background) {
#ifndef __EMSCRIPTEN__
        // Sleeps until an event arrives or 100 ms pass. With a null pointer SDL leaves the event
        // in its queue, so the next pumpEvents still sees it.
        SDL_WaitEventTimeout(nullptr, 100);
#endif
        // The clock keeps moving while hidden, so the time spent in the background is not charged
        // to the first frame after the return.
        _lastFrame = SDL_GetPerformanceCounter();
        return true;
    }
    const double frequency = double(SDL_GetPerformanceFrequency());
    Uint64 now = SDL_GetPerformanceCounter();
    // A stall (debugger, dragged window) must not fast-forward the game.
    double delta = std::clamp(double(now - _lastFrame) / frequency, 0.0, 0.25);
    // Takes the real time, not the clamped one: after a 2 s stall the game advances 0.25 s and the
    // other 1.75 s are dropped instead of caught up later.
    _lastFrame = now;
    director->mainLoop(float(delta));
    bool going = finishFrame();
    if (_options.fps) {
        countFrame(now, frequency);
    }
    return going;
}

// Averages over at least one second of real time and then starts again: 30 frames in 1.02 s are
// logged as 29.4. A start time of 0 means that counting has not begun.
void DesktopShell::countFrame(uint64_t now, double frequency) {
    if (_fpsSince == 0) {
        _fpsSince = now;
    }
    ++_fpsFrames;
    double seconds = double(now - _fpsSince) / frequency;
    if (seconds >= 1.0) {
        ORCHARD_LOGI(kTag, "%.1f frames per second", double(_fpsFrames) / seconds);
        _fpsSince = now;
        _fpsFrames = 0;
    }
}

namespace {
// Shared by the static requestScreenshot and by finishFrame. There is no lock, so requests belong
// on the thread that runs the frames.
std::vector<std::string>& requestedScreenshots() {
    static std::vector<std::string> paths;
    return paths;
}
} // namespace

// Only notes the path; the next finishFrame writes the picture, once a complete frame has been
// drawn.
void DesktopShell::requestScreenshot(const std::string& path) {
    requestedScreenshots().push_back(path);
}

// Must follow mainLoop and read pixels before the swap, because the back buffer's contents are not
// defined after it. Returns false once the frame limit is reached.
bool DesktopShell::finishFrame() {
    ++_framesRun;
    if (!requestedScreenshots().empty()) {
        // One read serves all paths waiting in this frame. A failure here is only logged and,
        // unlike that of the screenshot option, leaves the exit code alone.
        std::optional<Image> pixels = _window->readPixels();
        for (const std::string& path : requestedScreenshots()) {
            if (!pixels || !pixels->savePNG(path)) {
                ORCHARD_LOGE(kTag, "screenshot could not be written to %s", path.c_str());
            }
        }
        requestedScreenshots().clear();
    }
    // With a limit of 3 the third call is the last one; a negative limit never ends the run. The
    // screenshot option is written on that last frame only, so it depends on a limit being set.
    bool last = _options.frames >= 0 && _framesRun >= _options.frames;
    if (last && !_options.screenshot.empty()) {
        std::optional<Image> pixels = _window->readPixels();
        if (pixels && pixels->savePNG(_options.screenshot)) {
            ORCHARD_LOGI(kTag, "screenshot written to %s", _options.screenshot.c_str());
        } else {
            _screenshotFailed = true;
            ORCHARD_LOGE(kTag, "screenshot could not be written to %s",
                         _options.screenshot.c_str());
        }
    }
    _window->swap();
#ifdef __EMSCRIPTEN__
    // Comes after the swap, so the page is told only once the first frame has been handed over for
    // display.
    if (_framesRun == 1) {
        EM_ASM({
            if (Module.onFirstFrame)
                Module.onFirstFrame();
        });
    }
#endif
    return !last;
}

// Empties SDL's queue and returns false as soon as a quit event turns up, leaving later events
// unread. Touches, keys and scrolling are only queued on the dispatcher, while window events act
// at once.
bool DesktopShell::pumpEvents(Application& application) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT:
            return false;
        case SDL_WINDOWEVENT:
            handleWindowEvent(application, &event);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            handleMouse(&event);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            handleKey(&event, event.type == SDL_KEYDOWN);
            break;
        case SDL_MOUSEWHEEL:
            handleWheel(&event);
            break;
        default:
            break;
        }
    }
    return true;
}

// The pointer must be to a whole SDL_Event, as in the other handlers. Hiding and showing can each
// arrive as several events, so the _background flag lets only the first one through and the
// application gets its two calls strictly in turn.
void DesktopShell::handleWindowEvent(Application& application, const void* raw) {
    const auto& event = static_cast<const SDL_Event*>(raw)->window;
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        if (!_background) {
            _background = true;
            // The button's release may never reach a hidden window, so open touches are cancelled
            // before the application is told. Clearing _mouseDown makes a late release count for
            // nothing.
            EventDispatcher::getInstance()->cancelAllTouches();
            _mouseDown = false;
            application.applicationDidEnterBackground();
        }
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
        if (_background) {
            _background = false;
            application.applicationWillEnterForeground();
        }
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        // The new drawable size also goes through the view to the Director, so later mouse
        // positions are converted against the new area.
        _window->updateViewport();
        _view->setFrameSize(_window->getDrawableSize());
        break;
    default:
        break;
    }
}

// Presents the left button as a single touch with id 0. Movement and release pass only while a
// press is open, so hovering sends nothing.
void DesktopShell::handleMouse(const void* raw) {
    const SDL_Event& event = *static_cast<const SDL_Event*>(raw);
    // The type is tested first because a motion event does not carry the button field.
    if (event.type != SDL_MOUSEMOTION && event.button.button != SDL_BUTTON_LEFT) {
        return;
    }
    int x = event.type == SDL_MOUSEMOTION ? event.motion.x : event.button.x;
    int y = event.type == SDL_MOUSEMOTION ? event.motion.y : event.button.y;
    // On a display with two pixels per point, a window 800 points wide has 1600 drawable pixels,
    // and x = 200 becomes pixel 400. A zero window size skips the scaling and so avoids dividing
    // by zero.
    Size points = _window->getWindowSize();
    Size pixels = _window->getDrawableSize();
    // Mouse coordinates are in window points; the view measures drawable pixels.
    float px = points.width > 0 ? float(x) * pixels.width / points.width : float(x);
    float py = points.height > 0 ? float(y) * pixels.height / points.height : float(y);
    Vec2 location = _view->convertToDesign(px, py);
    EventDispatcher* dispatcher = EventDispatcher::getInstance();
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        _mouseDown = true;
        dispatcher->queueTouch(TouchPhase::Began, 0, location);
    } else if (event.type == SDL_MOUSEBUTTONUP && _mouseDown) {
        _mouseDown = false;
        dispatcher->queueTouch(TouchPhase::Ended, 0, location);
    } else if (event.type == SDL_MOUSEMOTION && _mouseDown) {
        dispatcher->queueTouch(TouchPhase::Moved, 0, location);
    }
}

void DesktopShell::handleKey(const void* raw, bool pressed) {
    const SDL_Event& event = *static_cast<const SDL_Event*>(raw);
    // Dropping auto-repeat here gives the game one press per keystroke and keeps a held F11 from
    // switching back and forth.
    if (event.key.repeat) {
        return;
    }
    SDL_Keycode sym = event.key.keysym.sym;
    bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
    if (sym == SDLK_F11 || (alt && (sym == SDLK_RETURN || sym == SDLK_KP_ENTER))) {
        // The switch is the window's own: the game never hears these keys.
        if (pressed) {
            toggleFullscreen();
        }
        return;
    }
    KeyCode key = keyOf(event.key.keysym.sym);
    if (key != KeyCode::NONE) {
        EventDispatcher::getInstance()->queueKey(key, pressed);
    }
}

void DesktopShell::handleWheel(const void* raw) {
    const auto& wheel = static_cast<const SDL_Event*>(raw)->wheel;
    float amount = float(wheel.y);
    // A system with reversed scrolling reports the opposite sign, which is undone here: y = -1
    // marked as flipped becomes 1.
    if (wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
        amount = -amount;
    }
    // A purely horizontal scroll has y = 0 and is not passed on.
    if (amount == 0.0f) {
        return;
    }
    int x = 0, y = 0;
    // The position comes from SDL's mouse state, in window points, and needs the same scaling to
    // pixels as in handleMouse.
    SDL_GetMouseState(&x, &y);
    Size points = _window->getWindowSize();
    Size pixels = _window->getDrawableSize();
    float px = points.width > 0 ? float(x) * pixels.width / points.width : float(x);
    float py = points.height > 0 ? float(y) * pixels.height / points.height : float(y);
    EventDispatcher::getInstance()->queueScrollWheel(_view->convertToDesign(px, py), amount);
}

// Asks the window for its present state instead of keeping a flag, so the two cannot disagree. The
// viewport is not touched here: the size change comes back as a window event and is handled there.
void DesktopShell::toggleFullscreen() {
    SDL_Window* window = _window->getSDLWindow();
    bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        ORCHARD_LOGW(kTag, "full screen refused: %s", SDL_GetError());
        return;
    }
    ORCHARD_LOGI(kTag, "%s", full ? "back in the window" : "full screen");
}

// The icon is optional: every failure below logs a warning and the run goes on without it.
void DesktopShell::showIcon() {
    // A page has no window icon: its manifest names the icons.
    if (_iconResource.empty() || kInBrowser) {
        return;
    }
    // The window opens before the application sets its search paths.
    std::string path =
        FileUtils::getInstance()->getResourceRoot() + kResourceFolder + "/" + _iconResource;
    std::optional<std::string> bytes = FileUtils::readFile(path);
    std::optional<Image> icon = bytes ? Image::decode(*bytes, path) : std::nullopt;
    if (!icon || icon->empty()) {
        ORCHARD_LOGW(kTag, "no window icon: %s is missing or no PNG", _iconResource.c_str());
        return;
    }
    // The surface borrows the image's pixels without copying them, so icon must stay alive until
    // the surface is freed. A row is four bytes per pixel: 256 bytes for an icon 64 pixels wide.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        icon->getData().data(), icon->getWidth(), icon->getHeight(), 32, icon->getWidth() * 4,
        SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        ORCHARD_LOGW(kTag, "no window icon: %s", SDL_GetError());
        return;
    }
    // SDL keeps its own copy of the icon, so the surface can be freed right after.
    SDL_SetWindowIcon(_window->getSDLWindow(), surface);
    SDL_FreeSurface(surface);
}

} // namespace engine
