#pragma once

#include "engine/base/RefPtr.h"
#include "engine/ui/Widget.h"

namespace engine {
class Button;
class Layer;
class Sprite;
class TextAtlas;
} // namespace engine
class Level;

// One level button of the map: its picture, stars and number show the level's star value
// (-2 closed, -1 locked by stars, 0 open, 1 to 3 won). The button beyond the last level has
// no level and always looks closed. A click opens the level information, the star lock or
// the unlock panel.
class SelectButton : public engine::Widget {
public:
    static constexpr int kFirstLevelId = 10001;
    static constexpr int kLevelIdBase = 10000;
    static constexpr const char* kTeachName = "levelselect_position_levelbutton1";
    static constexpr const char* kRipplePicture = "publish/ui/circle.png";
    // From a button's place (its bottom left corner) to the foot of its post, which the map's
    // places put on the path.
    static const engine::Vec2 kPostOffset;
    // The map draws its buttons part by part (all ripples, then all pictures, stars, numbers),
    // so that equal pictures of neighbouring buttons share one draw call.
    enum class Part { All, Effect, Image, Star, Number };

    // A button for the level id number + 10000.
    static engine::RefPtr<SelectButton> create(int number);
    SelectButton();

    void initWithLevel(int levelId);
    // Shows the level's present state (the extra button: -2).
    void showButtonWithType();
    void showEffect();
    void buttonAction();

    Level* getLevel() const { return _level; }
    int getLevelId() const { return _levelId; }
    int getNumber() const { return _levelId - kLevelIdBase; }
    int getShownState() const { return _state; }
    engine::Button* getImageButton() const { return _imageButton.get(); }
    engine::Sprite* getStar() const { return _star.get(); }
    engine::TextAtlas* getNumberLabel() const { return _number.get(); }
    bool hasEffect() const { return _effect != nullptr; }
    // The sign on its post with its stars, in the button's own space (the ground ripple is not
    // part of it).
    engine::Rect getSignBox() const;

    void visitPart(Part part, engine::Renderer& renderer, const engine::AffineTransform& parent,
                   const engine::DisplayState& parentState);

protected:
    ~SelectButton() override;

private:
    void removeEffect();

    Level* _level = nullptr; // Owned by the level manager.
    int _levelId = 0;
    int _state = -2;
    engine::RefPtr<engine::Button> _imageButton;
    engine::RefPtr<engine::Sprite> _star;
    engine::RefPtr<engine::TextAtlas> _number;
    engine::RefPtr<engine::Layer> _effect;
};
