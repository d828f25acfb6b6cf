#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/AffineTransform.h"

#include <string>

namespace engine {

class Renderer;
struct DisplayState;

// A picture a widget draws itself, stretched over a rectangle of the widget. Loading an
// empty name clears it; a missing picture leaves it empty (the texture cache logs it).
// Channel by channel, as a tint darkens a colour.
inline Color3B multiplyColor(const Color3B& a, const Color3B& b) {
    return {uint8_t(unsigned(a.r) * b.r / 255), uint8_t(unsigned(a.g) * b.g / 255),
            uint8_t(unsigned(a.b) * b.b / 255)};
}

class WidgetPicture {
public:
    bool load(const std::string& fileName);
    void setTexture(Texture2D* texture, const std::string& fileName = "");
    bool empty() const { return !_frame; }
    const std::string& getFileName() const { return _fileName; }
    Texture2D* getTexture() const { return _frame.texture.get(); }
    Size getSize() const { return _frame.getSize(); }

    // Draws the picture over `area` (widget coordinates); `fraction` of its width from the
    // left (or, when `fromRight`, from the right) is shown, the picture not squeezed.
    void draw(Renderer& renderer, const AffineTransform& transform, const DisplayState& state,
              const Rect& area, float fraction = 1.0f, bool fromRight = false) const;

private:
    SpriteFrame _frame;
    std::string _fileName;
};

} // namespace engine
