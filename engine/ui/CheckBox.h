#pragma once

#include "engine/ui/Widget.h"
#include "engine/ui/WidgetPicture.h"

#include <functional>

namespace engine {

// A box that a click turns on and off: its background (the "selected background" while held),
// the cross on top while selected, and a disabled look. The click goes through the tutorial
// gate like a button's; a refused click changes nothing and tells nobody.
class CheckBox : public Widget {
public:
    enum class EventType { SELECTED, UNSELECTED };
    using EventCallback = std::function<void(Ref* sender, EventType type)>;

    static RefPtr<CheckBox> create(const std::string& background, const std::string& cross);
    CheckBox();

    const char* getTypeName() const override { return "CheckBox"; }

    void loadTextureBackGround(const std::string& fileName);
    void loadTextureBackGroundSelected(const std::string& fileName);
    void loadTextureFrontCross(const std::string& fileName);
    void loadTextureDisabled(const std::string& fileName);

    // Changing it in code tells no listener.
    void setSelected(bool selected) { _selected = selected; }
    bool isSelected() const { return _selected; }
    void addEventListener(EventCallback callback) { _eventCallback = std::move(callback); }
    void setContentSize(const Size& size) override;

    void draw(Renderer& renderer, const AffineTransform& transform,
              const DisplayState& state) override;

protected:
    ~CheckBox() override = default;
    void releaseUpEvent() override;

private:
    WidgetPicture _background;
    WidgetPicture _backgroundSelected;
    WidgetPicture _cross;
    WidgetPicture _disabled;
    EventCallback _eventCallback;
    bool _selected = false;
    bool _sizeSet = false;
};

} // namespace engine
