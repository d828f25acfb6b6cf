#pragma once

#include "engine/base/Geometry.h"

#include <string>

namespace engine {

// Exact fit stretches the design area over the whole drawing surface.
enum class ResolutionPolicy { EXACT_FIT };

// The drawing surface: a window on the desktop, none when headless. It knows the surface's
// size in pixels and hands the design resolution to the Director.
class GLView {
public:
    explicit GLView(std::string name, const Size& frameSize);
    virtual ~GLView();
    GLView(const GLView&) = delete;
    GLView& operator=(const GLView&) = delete;

    // The view the engine draws into, or null before one exists.
    static GLView* getCurrent();
    static void setCurrent(GLView* view);

    const std::string& getViewName() const { return _name; }
    Size getFrameSize() const { return _frameSize; }
    // The surface changed size (a resize); the design resolution stays.
    void setFrameSize(const Size& size);
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    Size getDesignResolutionSize() const;
    // A point of the surface (pixels from the top-left corner) in design units, y up.
    Vec2 convertToDesign(float pixelX, float pixelY) const;

private:
    std::string _name;
    Size _frameSize;
};

} // namespace engine
