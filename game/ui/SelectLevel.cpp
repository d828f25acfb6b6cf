/*
 * Builds the scrolling level map and draws just the parts of it that meet the window. The places
 * of the signs are read when the instance is made; initSelectLevel then scales the scroll view,
 * lays the background, sets the scroll area, and adds the buttons and the scarecrow. Scaling and
 * scrolling need the map to be a child of a UtilScrollView already and are skipped otherwise. At
 * each draw, visit() sends the background and the button layer through their own paths: tiles and
 * signs are culled, signs near the header fade, and the remaining signs are drawn part by part.
 */
#include "game/ui/SelectLevel.h"

#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureAnimation.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/base/Director.h"
#include "engine/base/SingletonRef.h"
#include "engine/scene/Sprite.h"
#include "game/battle/flow/LevelManager.h"
#include "game/core/ui/UtilScrollView.h"
#include "game/ui/LevelPositions.h"
#include "game/ui/MapHeaderCover.h"
#include "game/ui/SelectButton.h"

#include <algorithm>
#include <cmath>

namespace {

engine::SingletonRef<SelectLevel> s_instance;

constexpr const char* kTilePrefix = "publish/ui/bg_LevelSelect";
constexpr float kTileHeight = 640.0f;
constexpr int kTilesPerBlock = 8;
// How far beyond the window a button may begin and still be drawn: its ripple and star reach
// beyond its picture. Background tiles are drawn only where they meet the window.
constexpr float kButtonMargin = 100.0f;

std::string tileName(int number) {
    return kTilePrefix + std::to_string(number) + ".png";
}

// Shows the node only while its band [y, y + height] in world space meets the window.
void cull(engine::Node* node, const engine::AffineTransform& parentWorld, float height,
          float windowHeight, float margin = 0.0f) {
    // Both ends of the band are transformed and then ordered, so the test does not depend on the
    // direction of the y axis. With a window 1280 high and a margin of 100, a band from 1350 to
    // 1450 still counts as visible, since 1350 is below 1380.
    const engine::AffineTransform world = parentWorld * node->getNodeToParentTransform();
    const float bottom = world.apply(engine::Vec2(0, 0)).y;
    const float top = world.apply(engine::Vec2(0, height)).y;
    node->setVisible(std::max(bottom, top) > -margin &&
                     std::min(bottom, top) < windowHeight + margin);
}

} // namespace

SelectLevel* SelectLevel::getInstance() {
    return s_instance.getOrCreate([] {
        auto* map = new SelectLevel();
        // Read before the instance is handed out: the init steps take the level count and the
        // places from here.
        map->readPositions();
        return map;
    });
}

SelectLevel* SelectLevel::getInstanceIfAny() {
    return s_instance.get();
}

void SelectLevel::destroyInstance() {
    s_instance.reset();
}

SelectLevel::SelectLevel() {
    setTouchEnabled(false);
}

SelectLevel::~SelectLevel() = default;

void SelectLevel::readPositions() {
    std::vector<int> ids;
    LevelManager::getInstance()->getSortedLevelIds(ids);
    _levelCount = static_cast<int>(ids.size());
    // One place more than there are levels, for the closed button at index _levelCount.
    _positions = LevelPositions::read(LevelPositions::kFile, _levelCount + 1);
}

UtilScrollView* SelectLevel::scrollView() const {
    // Null while the map has no parent or one of another type; callers then leave out scaling and
    // scrolling.
    return dynamic_cast<UtilScrollView*>(getParent());
}

void SelectLevel::initSelectLevel() {
    fitToWindow();
    initBackground();
    // The scroll area first: the opening scroll to the open level stops at its far end.
    updateCloud();
    initButtons();
    initScarecrow();
}

void SelectLevel::fitToWindow() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    if (UtilScrollView* view = scrollView()) {
        // The larger ratio wins, so the map covers the window in both directions. A height of 1600
        // asks for 1.25, which stands unless the width asks for more.
        const float scale = std::max(win.width / kMapWidth, win.height / 1280.0f);
        view->setScale(scale);
        // A window taller than the design loses the same strip of grass on either side.
        view->setPositionX((win.width - kMapWidth * scale) / 2);
    }
}

void SelectLevel::initBackground() {
    // The old node is taken out first, so a repeated initialisation does not stack a second
    // background on it.
    if (_background) {
        _background->removeFromParent();
    }
    _background = engine::Sprite::create(tileName(0));
    _background->setAnchorPoint(engine::Vec2(0, 0));
    _background->setPosition(engine::Vec2(0, 0));
    // Tiles 1 to 8 repeat up to the top of the map, however many levels it holds.
    const float top = getPointOfLevel(_levelCount).y + kAreaAboveLastButton;
    // Tile 0 fills row 0 and is the parent of the rest. With a top of 1500, rows 1 and 2 start at
    // 640 and 1280 and row 3 at 1920 is not needed. Row 8 uses picture 8, and row 9 starts again
    // with picture 1.
    for (int row = 1; kTileHeight * static_cast<float>(row) < top; ++row) {
        auto tile = engine::Sprite::create(tileName((row - 1) % kTilesPerBlock + 1));
        tile->setAnchorPoint(engine::Vec2(0, 0));
        tile->setPosition(engine::Vec2(0, kTileHeight * static_cast<float>(row)));
        _background->addChild(tile.get());
    }
    addChild(_background.get(), 0);
}

void SelectLevel::initButtons() {
    if (_buttonLayer) {
        _buttonLayer->removeFromParent();
    }
    _buttons.clear();
    // This list holds plain pointers to buttons that _buttons keeps alive, so the two must be
    // cleared and filled together.
    _buttonOrder.clear();
    _buttonLayer = engine::Node::create();
    addChild(_buttonLayer.get(), kButtonZ);
    // The bound is inclusive: index _levelCount makes the extra button. Index 0 has the name "1"
    // and the level id 10001.
    for (int index = 0; index <= _levelCount; ++index) {
        auto button = SelectButton::create(index + 1);
        button->setPosition(getPointOfLevel(index));
        _buttonLayer->addChild(button.get(), index + kButtonZ);
        _buttons[std::to_string(index + 1)] = button;
        _buttonOrder.push_back(button.get());
    }
    const int first = LevelManager::getInstance()->getFirstOpenAndUnlockedLevelId();
    SelectButton* current = getButtonOfLevel(first);
    UtilScrollView* view = scrollView();
    if (current && view) {
        const float height = engine::Director::getInstance()->getWinSize().height;
        // Dividing by the scale turns window height into map units, and the target lies four
        // sevenths of that below the button. At height 1280 and scale 1, a button at y = 2000
        // gives about 1269. Buttons near the foot of the map would give a negative value and
        // scroll to 0.
        float y = current->getPosition().y - 4.0f * (height / view->getScale()) / 7.0f;
        view->scrollToPoint(y > 0 ? y : 0.0f, 1.0f);
    }
}

void SelectLevel::updateCloud() {
    if (_cloud) {
        _cloud->removeFromParent();
    }
    const float lastY = getPointOfLevel(_levelCount).y;
    _cloud = engine::Sprite::create(kCloudPicture);
    _cloud->setAnchorPoint(engine::Vec2(0, 0));
    _cloud->setPosition(engine::Vec2(0, lastY + kCloudGap));
    addChild(_cloud.get(), kCloudZ);
    if (UtilScrollView* view = scrollView()) {
        // The same height up to which initBackground lays its tiles, so the scroll area does not
        // run past the background.
        view->setSize(engine::Size(kMapWidth, lastY + kAreaAboveLastButton));
    }
}

void SelectLevel::initScarecrow() {
    if (_scarecrow) {
        _scarecrow->removeFromParent();
    }
    // The file has to be registered before create() looks the armature up by name.
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(kScarecrowFile);
    _scarecrow = engine::Armature::create(kScarecrowArmature);
    // Without the armature the map simply goes on with no scarecrow.
    if (!_scarecrow) {
        return;
    }
    _scarecrow->setPosition(getScarecrowPlace());
    _scarecrow->getAnimation()->play("normal");
    addChild(_scarecrow.get(), kScarecrowZ);
}

engine::Vec2 SelectLevel::getScarecrowPlace() const {
    const int first = LevelManager::getInstance()->getFirstOpenAndUnlockedLevelId();
    // Level id 10001 is index 0. The offset moves from the button's corner to the foot of its
    // post.
    const engine::Vec2 post =
        getPointOfLevel(first - SelectButton::kFirstLevelId) + SelectButton::kPostOffset;
    const float outward = post.x > kMapWidth / 2 ? 1.0f : -1.0f;
    const float reach = kScarecrowBeside + kScarecrowHalfWidth;
    // The scarecrow stands on the side away from the map's middle if its far edge still shows
    // there, otherwise on the inner side. With a visible half width of 300, a post 250 right of
    // the middle and a reach of 120, the edge would lie at 370, so it goes to the left.
    const float side = std::abs(post.x + outward * reach - kMapWidth / 2) <= visibleHalfWidth()
                           ? outward
                           : -outward;
    return post + engine::Vec2(side * kScarecrowBeside, kScarecrowLift);
}

float SelectLevel::visibleHalfWidth() const {
    const UtilScrollView* view = scrollView();
    const float scale = view ? view->getScale() : 1.0f;
    const float window = engine::Director::getInstance()->getWinSize().width / scale;
    // In map units: a window 720 wide at scale 1.25 shows 576, so the half is 288, provided the
    // map is at least that wide.
    return std::min(kMapWidth, window) / 2;
}

SelectButton* SelectLevel::getButtonWithName(const std::string& text) const {
    auto it = _buttons.find(text);
    return it == _buttons.end() ? nullptr : it->second.get();
}

SelectButton* SelectLevel::getButtonOfLevel(int levelId) const {
    // Id 10012 looks up "12"; an id without a button gives null.
    return getButtonWithName(std::to_string(levelId - SelectButton::kLevelIdBase));
}

engine::Vec2 SelectLevel::getPointOfLevel(int index) const {
    if (_positions.empty()) {
        return engine::Vec2();
    }
    // An index outside the list takes the nearest end, so -1 gives the first place. An empty list
    // has given the origin above, because clamp needs a valid range.
    return _positions[static_cast<size_t>(std::clamp(index, 0, int(_positions.size()) - 1))];
}

void SelectLevel::refreshButtons() {
    for (SelectButton* button : _buttonOrder) {
        button->showButtonWithType();
    }
}

void SelectLevel::visit(engine::Renderer& renderer, const engine::AffineTransform& parentTransform,
                        const engine::DisplayState& parentState) {
    if (!isVisible()) {
        return;
    }
    const engine::AffineTransform world = parentTransform * getNodeToParentTransform();
    const float windowHeight = engine::Director::getInstance()->getWinSize().height;
    // Children are drawn in list order, so the list must be in z order before the loop.
    sortAllChildren();
    const engine::DisplayState state = childState(parentState);
    for (const auto& node : getChildren()) {
        if (node == _buttonLayer) {
            visitButtons(renderer, world, state);
        } else if (node == _background) {
            visitBackground(renderer, world, state, windowHeight);
        } else {
            node->visit(renderer, world, state);
        }
    }
}

void SelectLevel::visitBackground(engine::Renderer& renderer, const engine::AffineTransform& world,
                                  const engine::DisplayState& state, float windowHeight) {
    const engine::AffineTransform backgroundWorld = world * _background->getNodeToParentTransform();
    // Tile visibility is settled first because both ways of drawing below rely on it.
    for (const auto& tile : _background->getChildren()) {
        cull(tile.get(), backgroundWorld, kTileHeight, windowHeight);
    }
    // The first tile carries the others: when it is off screen only they are drawn.
    cull(_background.get(), world, kTileHeight, windowHeight);
    if (_background->isVisible()) {
        _background->visit(renderer, world, state);
        return;
    }
    // Visiting a hidden node would skip its children too, so the tiles are visited directly with
    // the transform and state the background would have passed on.
    const engine::DisplayState tileState = _background->childState(state);
    for (const auto& tile : _background->getChildren()) {
        tile->visit(renderer, backgroundWorld, tileState);
    }
}

void SelectLevel::visitButtons(engine::Renderer& renderer, const engine::AffineTransform& world,
                               const engine::DisplayState& state) {
    const float windowHeight = engine::Director::getInstance()->getWinSize().height;
    const engine::AffineTransform layerWorld = world * _buttonLayer->getNodeToParentTransform();
    const engine::DisplayState layerState = _buttonLayer->childState(state);
    _visibleButtons.clear();
    for (SelectButton* button : _buttonOrder) {
        // Culling also turns visibility back on for a sign in the window, undoing what
        // keepClearOfCover hid at the previous draw.
        cull(button, layerWorld, button->getContentSize().height, windowHeight, kButtonMargin);
        if (button->isVisible()) {
            _visibleButtons.push_back(button);
        }
    }
    // Has to follow the culling, which would otherwise show covered signs again, and come before
    // the drawing, which uses the shortened list.
    keepClearOfCover(layerWorld);
    // Buttons never overlap, so within a part they may go in any order: grouped by state,
    // each group's pictures are one draw call.
    std::stable_sort(_visibleButtons.begin(), _visibleButtons.end(),
                     [](const SelectButton* a, const SelectButton* b) {
                         return a->getShownState() < b->getShownState();
                     });
    using Part = SelectButton::Part;
    for (Part part : {Part::Effect, Part::Image, Part::Star, Part::Number}) {
        for (SelectButton* button : _visibleButtons) {
            button->visitPart(part, renderer, layerWorld, layerState);
        }
    }
}

// A sign under the header would be drawn over by it and could be tapped through it: it fades
// out on its way there and is hidden (which also takes it out of the touches) when it arrives.
void SelectLevel::keepClearOfCover(const engine::AffineTransform& layerWorld) {
    const std::vector<engine::Rect> parts =
        _coverParts ? _coverParts() : std::vector<engine::Rect>();
    // Compacts the list in place: kept never overtakes the reading position. If the second of
    // three signs is covered, the third moves into its slot and one entry is cut off at the end.
    auto kept = _visibleButtons.begin();
    for (SelectButton* button : _visibleButtons) {
        const engine::Rect sign = MapHeaderCover::transformBox(
            layerWorld * button->getNodeToParentTransform(), button->getSignBox());
        const float clear = MapHeaderCover::clearance(sign, parts);
        button->setVisible(clear > 0.0f);
        // The clearance is used as a share from 0 to 1: 0.5 gives an opacity of 127, and 1 the
        // full 255.
        button->setOpacity(static_cast<uint8_t>(255.0f * clear));
        if (clear > 0.0f) {
            *kept++ = button;
        }
    }
    _visibleButtons.erase(kept, _visibleButtons.end());
}
