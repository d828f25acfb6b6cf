#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "game/battle/model/BattleControlUIDelegate.h"
#include "game/battle/view/BoardGeometry.h"
#include "game/battle/view/MovecellBehavourDelegate.h"
#include "game/core/EventObserver.h"

#include <list>
#include <map>

namespace engine {
class ClippingNode;
class Scene;
class Sprite;
} // namespace engine
class BattlePanels;
class BattleAlertMoveableFruitEvent;
class BattleCancelMoveEvent;
class BattleCellMoveEvent;
class BattleChangeControlEvent;
class BattleControl;
class BattleConvertRemainderStepEvent;
class BattleCreateNewCirrusEvent;
class BattleCreateNewMudBesideEvent;
class BattleEjectLayer;
class BattleExchangeCellEvent;
class BattleFreeHand;
class BattleFruitConvertByPineappleEvent;
class BattleFruitConvertionEvent;
class BattleGenerateNewCellEvent;
class BattlePlusTimeEvent;
class BattleRemainderTargetChangeEvent;
class BattleRemoveFruitEvent;
class BattleRemoveFruitGroupEvent;
class BattleRemoveGridsGroupEvent;
class BattleScoreChangeEvent;
class BattleStateChangeEvent;
class BattleUILayer;
class BattleUseFreeHandEvent;
class BattleUsePineappleEvent;
class BattleUseScoopEvent;
class BattleWaitMoveEvent;
class Block;
class MoveableCell;

// The board layer of the battle screen: it answers the battle events by creating and driving
// the views of cells and blocks, the effects and the sounds, holds the battle process while
// views animate, and hands touches on cells to the battle's current control. Grid (4, 4) sits
// at the cell layer's origin, 76 units between neighbouring grid centres.
class BattleScene : public engine::Layer,
                    public MovecellBehavourDelegate,
                    public BattleControlUIDelegate,
                    public Event_NS::EventObserver {
public:
    static constexpr int kSceneTag = 1;
    static constexpr int kMapZ = 0;
    static constexpr int kIceZ = 1;
    static constexpr int kCellZ = 2;
    static constexpr int kBlockZ = 3;
    static constexpr int kSelectionZ = 5;
    static constexpr int kBugHoleZ = 100;
    static constexpr const char* kBackground = "ui/testbg.png";
    static constexpr const char* kSelection = "images/choosen.png";
    static constexpr const char* kBugHole = "images/bughole.png";
    static constexpr const char* kCorner = "images/corner.png";
    static constexpr const char* kScorePopDigits = "images/number_ScorePop.png";

    // The battle screen: background, UI layer, this board layer (tag 1) and the eject layer.
    // `panels` end the battle or sell an item (not owned; null for BattlePanels::fallback()).
    static engine::RefPtr<engine::Scene> createScene(BattlePanels* panels = nullptr);
    static engine::RefPtr<BattleScene> create(BattlePanels* panels = nullptr);
    BattleScene();

    // The board layer of a scene made by createScene(), or null (null too for no scene).
    static BattleScene* ofScene(engine::Node* scene);

    // The board geometry (BoardGeometry), which the cell and block views below use too.
    static float getGridWidth() { return BoardGeometry::getGridWidth(); }
    static float getGridScale() { return BoardGeometry::getGridScale(); }
    static engine::Vec2 convertGridPositionToGLPosition(const engine::Vec2& position) {
        return BoardGeometry::convertGridPositionToGLPosition(position);
    }
    // A grid position's point in this layer's coordinates (for effects and score pops).
    engine::Vec2 getGridPointInScene(const engine::Vec2& position) const;
    // A world point in this layer's coordinates.
    engine::Vec2 worldToScene(const engine::Vec2& world) const;

    // Lists a node with the battle process, which then waits for it (and keeps it alive).
    void addActionCell(engine::Ref* node);
    void removeActionCell(engine::Ref* node);
    void runShakeScreenAction(int colour, float delay);

    BattleUILayer* getUILayer() const { return _uiLayer.get(); }
    BattleEjectLayer* getEjectLayer() const { return _ejectLayer.get(); }
    engine::Node* getBoard() const { return _board; }
    engine::Node* getCellLayer() const { return _cellLayer.get(); }
    engine::Sprite* getSelection() const { return _selection.get(); }
    BattleFreeHand* getFreeHand() const { return _freeHand.get(); }
    // The view of a movable cell (the cell layer's child tagged with its id), or null.
    MovecellBehavour* getCellView(const MoveableCell* cell) const;
    // New cells waiting in a generator column (the first is entering).
    size_t getGeneratedQueueLength(int column) const;

    // MovecellBehavourDelegate.
    bool getIfHandleCellTouch() override;
    void onCellUnselected(MovecellBehavour* view) override;
    void onCellSelected(MovecellBehavour* view) override;
    void onCellMoveToGrid(MovecellBehavour* view, const GridPos& gridPosition) override;
    void onCellActionsOver(MovecellBehavour* view) override;
    void onNewCellDropedToGeneratorGrid(MovecellBehavour* view, Grid* generator) override;
    engine::Node* getEffectLayer() override { return this; }

    // BattleControlUIDelegate.
    void onBattleControlGridSelected(BattleControl* control, Grid* grid) override;
    void onBattleControlGridUnselected(BattleControl* control, Grid* grid) override;

    void onEnter() override;
    void onExit() override;

protected:
    ~BattleScene() override;
    bool init(BattlePanels* panels);

private:
    void buildBoardLayer();
    void buildMap();
    void createSelection();
    void registerEvents();
    void buildBoardViews();
    void addCellView(MoveableCell* cell, const engine::Vec2& position);
    void addBlockView(Block* block, const engine::Vec2& position);
    void addGateViews();
    void runNextGeneratedFruitAction(Grid* generator);
    void dropFreeHand();
    void releaseViews();
    void playScorePop(int score, const engine::Vec2& position);
    void openControl(bool open);

    void onWaitMove(BattleWaitMoveEvent* event);
    void onStateChange(BattleStateChangeEvent* event);
    void onExchange(BattleExchangeCellEvent* event);
    void onCancelMove(BattleCancelMoveEvent* event);
    void onCellMove(BattleCellMoveEvent* event);
    void onGenerateNewCell(BattleGenerateNewCellEvent* event);
    void onRemoveFruit(BattleRemoveFruitEvent* event);
    void onRemoveFruitGroup(BattleRemoveFruitGroupEvent* event);
    void onRemoveGridsGroup(BattleRemoveGridsGroupEvent* event);
    void onFruitConvertion(BattleFruitConvertionEvent* event);
    void onConvertByPineapple(BattleFruitConvertByPineappleEvent* event);
    void onConvertRemainderStep(BattleConvertRemainderStepEvent* event);
    void onPlusTime(BattlePlusTimeEvent* event);
    void onRemainderTargetChange(BattleRemainderTargetChangeEvent* event);
    void onScoreChange(BattleScoreChangeEvent* event);
    void onNewMud(BattleCreateNewMudBesideEvent* event);
    void onNewCirrus(BattleCreateNewCirrusEvent* event);
    void onAlertMoveable(BattleAlertMoveableFruitEvent* event);
    void onUseScoop(BattleUseScoopEvent* event);
    void onUsePineapple(BattleUsePineappleEvent* event);
    void onUseFreeHand(BattleUseFreeHandEvent* event);
    void onChangeControl(BattleChangeControlEvent* event);

    engine::RefPtr<BattleUILayer> _uiLayer;
    engine::RefPtr<BattleEjectLayer> _ejectLayer;
    engine::Node* _board = nullptr;            // The HUD's board frame (owned by the HUD's tree).
    engine::RefPtr<engine::Node> _boardHolder; // Keeps the board alive while the scene is.
    engine::RefPtr<engine::ClippingNode> _clipper;
    engine::RefPtr<engine::Layer> _cellLayer;
    engine::RefPtr<engine::Sprite> _selection;
    engine::RefPtr<BattleFreeHand> _freeHand;
    std::map<int, std::list<engine::RefPtr<MovecellBehavour>>> _generatedQueues;
    bool _viewsBuilt = false;
};
