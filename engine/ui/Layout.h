#pragma once

#include "engine/ui/Widget.h"
#include "engine/ui/WidgetPicture.h"

namespace engine {

// A panel: a rectangle that holds other widgets, optionally filled with a colour and/or a
// stretched background picture, optionally cutting its children off at its edges.
class Layout : public Widget {
public:
    static RefPtr<Layout> create();
    Layout();

    const char* getTypeName() const override { return "Panel"; }

    // Alpha 0 (the default) draws no colour.
    void setBackGroundColor(const Color4B& color) { _backgroundColor = color; }
    const Color4B& getBackGroundColor() const { return _backgroundColor; }
    void setBackGroundImage(const std::string& fileName) { _background.load(fileName); }
    const std::string& getBackGroundImageFile() const { return _background.getFileName(); }

    void draw(Renderer& renderer, const AffineTransform& transform,
              const DisplayState& state) override;

protected:
    ~Layout() override = default;

private:
    Color4B _backgroundColor{0, 0, 0, 0};
    WidgetPicture _background;
};

} // namespace engine
