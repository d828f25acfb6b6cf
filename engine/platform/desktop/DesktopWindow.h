#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/Image.h"

#include <memory>
#include <optional>
#include <string>

struct SDL_Window;

namespace engine {

class GLRenderer;

// An SDL window with an OpenGL ES 2 context (8-bit stencil) and the GL renderer installed in
// the SceneManager. On X11 the context comes through EGL, which is what Mesa offers under
// Xvfb; SDL_VIDEODRIVER=offscreen works without any display. Destroying the window hands
// the SceneManager back to the null renderer first, while the context still exists.
class DesktopWindow {
public:
    // Null (and a log line) when no window or context can be made.
    static std::unique_ptr<DesktopWindow> create(const std::string& title, int width, int height,
                                                 bool resizable);
    // The window size that shows a design area of this size on the desktop at once, at most
    // `density` physical pixels per design unit.
    static Size fitOnDesktop(const Size& design, float density = 1.0f);
    // Physical pixels per point of the first display (1 on an ordinary screen, 2 on one of
    // twice its density), from 1 to `most`; 1 when the display does not say.
    static float displayDensity(float most);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    SDL_Window* getSDLWindow() const { return _window; }
    uint32_t getWindowId() const;
    // Drawable pixels, and the window's size in screen points (mouse coordinates).
    Size getDrawableSize() const;
    Size getWindowSize() const;
    // Tells the renderer the drawable size (after a resize).
    void updateViewport();
    // The frame drawn last, read before it is shown.
    std::optional<Image> readPixels() const;
    void swap();
    bool hasStencil() const { return _stencilBits >= 8; }

private:
    DesktopWindow() = default;

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    GLRenderer* _renderer = nullptr; // Owned by the SceneManager.
    int _stencilBits = 0;
};

} // namespace engine
