#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Armature;
class Node;
class Sprite;
} // namespace engine
class SelectButton;
class UtilScrollView;

// The scrolled content of the map: the background tiles, one button per level plus one
// beyond the last, the cloud over everything above the last level and the scarecrow on the
// first level not yet won. Only what is near the screen is drawn, and the buttons are drawn
// part by part with equal pictures together, so a long map scrolls as cheaply as a short one.
// Signs keep out from under what is fixed over the map (the header).
class SelectLevel : public engine::Layer {
public:
    static constexpr const char* kScarecrowFile = "animation/role.ExportJson";
    static constexpr const char* kScarecrowArmature = "role";
    static constexpr const char* kCloudPicture = "publish/ui/pic_LevelSelectCloud.png";
    static constexpr float kCloudGap = 20.0f;
    static constexpr float kAreaAboveLastButton = 450.0f;
    static constexpr float kMapWidth = 720.0f;
    static constexpr int kButtonZ = 100;
    static constexpr int kScarecrowZ = 1000;
    static constexpr int kCloudZ = 2000;
    // The scarecrow stands on the grass beside the open level's post, its feet level with the
    // post's: towards the map's nearer edge, where the path's bends keep the neighbouring
    // buttons away, unless the window crops that side too narrow for it.
    static constexpr float kScarecrowBeside = 100.0f;
    static constexpr float kScarecrowHalfWidth = 60.0f;
    static constexpr float kScarecrowLift = 70.0f;

    // Reads the button places on first use.
    static SelectLevel* getInstance();
    static SelectLevel* getInstanceIfAny();
    static void destroyInstance();

    void initSelectLevel();
    // Scales the map so that both its width and the design height cover the window.
    void fitToWindow();
    void initBackground();
    void initButtons();
    void updateCloud();
    void initScarecrow();

    SelectButton* getButtonWithName(const std::string& text) const;
    SelectButton* getButtonOfLevel(int levelId) const;
    engine::Vec2 getPointOfLevel(int index) const;
    engine::Armature* getScarecrow() const { return _scarecrow.get(); }
    engine::Sprite* getCloud() const { return _cloud.get(); }
    // The bottom tile, which carries the tiles above it.
    engine::Sprite* getBackground() const { return _background.get(); }
    int getButtonCount() const { return static_cast<int>(_buttons.size()); }
    int getLevelCount() const { return _levelCount; }
    // Where the scarecrow stands on the first open level.
    engine::Vec2 getScarecrowPlace() const;
    // Half the width of the map that the window shows, around the map's middle.
    float visibleHalfWidth() const;
    // Re-shows the state of every button.
    void refreshButtons();
    // What lies fixed over the map (its header's parts, in world space), asked every frame:
    // signs keep out from under it. Empty: nothing.
    using CoverParts = std::function<std::vector<engine::Rect>()>;
    void setCoverParts(CoverParts parts) { _coverParts = std::move(parts); }

    void visit(engine::Renderer& renderer, const engine::AffineTransform& parentTransform,
               const engine::DisplayState& parentState) override;

    SelectLevel();

protected:
    ~SelectLevel() override;

private:
    UtilScrollView* scrollView() const;
    void readPositions();
    void visitBackground(engine::Renderer& renderer, const engine::AffineTransform& world,
                         const engine::DisplayState& state, float windowHeight);
    void visitButtons(engine::Renderer& renderer, const engine::AffineTransform& world,
                      const engine::DisplayState& state);
    void keepClearOfCover(const engine::AffineTransform& layerWorld);

    engine::RefPtr<engine::Sprite> _background;
    engine::RefPtr<engine::Node> _buttonLayer;
    std::map<std::string, engine::RefPtr<SelectButton>> _buttons;
    std::vector<SelectButton*> _buttonOrder;    // Held by _buttons.
    std::vector<SelectButton*> _visibleButtons; // Of the frame being drawn.
    std::vector<engine::Vec2> _positions;
    engine::RefPtr<engine::Sprite> _cloud;
    engine::RefPtr<engine::Armature> _scarecrow;
    CoverParts _coverParts;
    int _levelCount = 0;
};
