#pragma once

#include "engine/scene/Label.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetPicture.h"

namespace engine {

// A button with a normal, a pressed and a disabled picture (the last two fall back to the
// normal one) and an optional title. Without a pressed picture it grows a little while held.
// Its size is the normal picture's unless a size was set.
class Button : public Widget {
public:
    static RefPtr<Button> create(const std::string& normal = "", const std::string& pressed = "",
                                 const std::string& disabled = "");
    Button();

    const char* getTypeName() const override { return "Button"; }

    void loadTextureNormal(const std::string& fileName);
    void loadTexturePressed(const std::string& fileName);
    void loadTextureDisabled(const std::string& fileName);
    const std::string& getNormalFile() const { return _normal.getFileName(); }

    void setTitleText(const std::string& text);
    std::string getTitleText() const;
    void setTitleFontName(const std::string& fontName);
    void setTitleFontSize(float size);
    void setTitleColor(const Color3B& color) { _titleColor = color; }

    // The zoom while held, when there is no pressed picture (default on).
    void setPressedActionEnabled(bool enabled) { _zoomOnPress = enabled; }
    void setContentSize(const Size& size) override;

    // Which picture shows: 0 normal, 1 pressed, 2 disabled.
    int getShownPicture() const;

    void draw(Renderer& renderer, const AffineTransform& transform,
              const DisplayState& state) override;

protected:
    ~Button() override = default;

private:
    const WidgetPicture& shownPicture() const;
    void rebuildTitle();

    WidgetPicture _normal;
    WidgetPicture _pressed;
    WidgetPicture _disabled;
    RefPtr<Label> _title;
    std::string _titleText;
    TextStyle _titleStyle{"Verdana-Bold", 24.0f, Size(), TextHAlignment::CENTER,
                          TextVAlignment::CENTER};
    Color3B _titleColor = Color3B::WHITE;
    bool _sizeSet = false;
    bool _zoomOnPress = true;
};

} // namespace engine
