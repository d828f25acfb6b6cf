/*
 * Wraps SDL's video subsystem, a window and its OpenGL ES context, and works out window sizes from
 * what the display reports. create() goes through subsystem, context attributes, window, context
 * and renderer in that order, because each step relies on the one before. The destructor takes
 * them down in reverse and skips what was never made, so a half-built object can be dropped at a
 * failing step. The sizing functions ask SDL about the first display and fall back to fixed values
 * when video is not initialised.
 */
#include "engine/platform/desktop/DesktopWindow.h"

#include "engine/base/Log.h"
#include "engine/render/GLRenderer.h"
#include "engine/scene/SceneManager.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr const char* kTag = "shell";

void requestContext() {
    // Without EGL, Mesa under Xvfb may refuse the ES context (GLXBadFBConfig).
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // The stencil defaults to 0 bits; it must be asked for before the window exists.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}
} // namespace

Size DesktopWindow::fitOnDesktop(const Size& design, float density) {
    // These bounds stand when video is not initialised, and are restored if the query fails. A 720
    // x 1280 design then gets the scale 0.9 and a window of 648 x 1152.
    SDL_Rect usable{0, 0, int(design.width), int(design.height)};
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        usable = {0, 0, int(design.width), int(design.height)};
    }
    float scale = std::min({std::max(1.0f, density), 0.9f * float(usable.w) / design.width,
                            0.9f * float(usable.h) / design.height});
    return Size(std::round(design.width * scale), std::round(design.height * scale));
}

float DesktopWindow::displayDensity(float most) {
    // Desktops count 96 dots per inch as one point to a pixel.
    constexpr float kOrdinaryDpi = 96.0f;
    float dpi = 0.0f;
    // The negated comparison also turns away a NaN, which would pass a plain test for values of 0
    // or less.
    if (!SDL_WasInit(SDL_INIT_VIDEO) || SDL_GetDisplayDPI(0, nullptr, &dpi, nullptr) != 0 ||
        !(dpi > 0.0f)) {
        return 1.0f;
    }
    ORCHARD_LOGD(kTag, "the display has %.0f dots per inch", double(dpi));
    // 192 dots per inch give 2, while 72 give 0.75, which is raised to 1. std::clamp needs `most`
    // to be at least 1.
    return std::clamp(dpi / kOrdinaryDpi, 1.0f, most);
}

std::unique_ptr<DesktopWindow> DesktopWindow::create(const std::string& title, int width,
                                                     int height, bool resizable) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        ORCHARD_LOGE(kTag, "no video: %s", SDL_GetError());
        return nullptr;
    }
    requestContext();
    // From here on an early return destroys `window`, whose destructor balances SDL_InitSubSystem.
    // The failed initialisation above returns before there is an object, so nothing is balanced
    // twice.
    std::unique_ptr<DesktopWindow> window(new DesktopWindow);
    Uint32 flags =
        SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | (resizable ? SDL_WINDOW_RESIZABLE : 0);
    window->_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED,
                                       SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window->_window) {
        ORCHARD_LOGE(kTag, "no window: %s", SDL_GetError());
        return nullptr;
    }
    // SDL also makes the new context current, which the GL calls in GLRenderer's constructor need.
    window->_context = SDL_GL_CreateContext(window->_window);
    if (!window->_context) {
        ORCHARD_LOGE(kTag, "no OpenGL ES 2 context: %s", SDL_GetError());
        return nullptr;
    }
    // The attributes were only requests, so the stencil size is read back from the context.
    SDL_GL_GetAttribute(SDL_GL_STENCIL_SIZE, &window->_stencilBits);
    if (window->_stencilBits < 8) {
        ORCHARD_LOGW(kTag, "only %d stencil bits; clipping will not work", window->_stencilBits);
    }
    SDL_GL_SetSwapInterval(1);
    auto renderer = std::make_unique<GLRenderer>();
    // `renderer` is declared after `window` and so destroyed before it, while the context still
    // exists.
    if (!renderer->isReady()) {
        return nullptr;
    }
    window->_renderer = renderer.get();
    SceneManager::getInstance()->setRenderer(std::move(renderer));
    window->updateViewport();
    return window;
}

DesktopWindow::~DesktopWindow() {
    SceneManager* scenes = SceneManager::getInstanceIfAny();
    // Another renderer may have been installed since, so the SceneManager is only reset when it
    // still holds this window's own.
    if (_renderer && scenes && &scenes->getRenderer() == _renderer) {
        scenes->setRenderer(nullptr);
    }
    if (_context) {
        SDL_GL_DeleteContext(_context);
    }
    if (_window) {
        SDL_DestroyWindow(_window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

uint32_t DesktopWindow::getWindowId() const {
    return SDL_GetWindowID(_window);
}

Size DesktopWindow::getDrawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    return Size(float(w), float(h));
}

Size DesktopWindow::getWindowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(_window, &w, &h);
    return Size(float(w), float(h));
}

void DesktopWindow::updateViewport() {
    Size size = getDrawableSize();
    if (_renderer) {
        _renderer->setViewportSize(int(size.width), int(size.height));
    }
}

std::optional<Image> DesktopWindow::readPixels() const {
    return _renderer ? _renderer->readPixels() : std::nullopt;
}

void DesktopWindow::swap() {
    SDL_GL_SwapWindow(_window);
}

} // namespace engine
