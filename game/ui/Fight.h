#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "game/core/EventObserver.h"
#include "game/core/ui/LabelScrollHelperDelegate.h"
#include "game/ui/BaseUI.h"

#include <array>
#include <string>

namespace engine {
class Node;
class Widget;
} // namespace engine
class BattleBugExpeledEvent;
class BattleEffectiveExchangeCellEvent;
class BattleRemainderTargetChangeEvent;
class BattleRemainderTimeChangeEvent;
class BattleScoreChangeEvent;
class LabelScrollHelper;
class Level;
class LoadingBarScrollHelper;

// The battle HUD: the limit plate (moves or time), the target panel of the level's kind, the
// rolling score with its star marks and bar, and the board frame the battle scene draws in.
// It only shows what the battle events report.
class Fight : public BaseUI, public LabelScrollHelperDelegate, public Event_NS::EventObserver {
public:
    static constexpr const char* kLayout = "Fight.json";
    static constexpr const char* kDoneGlyphs = ":;";
    static constexpr int kBarWidth = 473;
    static constexpr int kNearEndMoves = 5;
    static constexpr int kNearEndSeconds = 15;

    static Fight* getInstance();
    static void deleteInstance();
    Fight();

    // Builds the HUD for the level. Without its layout it still gives a bare board frame, so
    // the board can be played.
    engine::Widget* getUI(const std::string& layoutFile, Level* level);
    void getUIChildren(engine::Widget* root) override;
    void addToTeach() override;
    void removeFromTeach() override;

    engine::Node* getBoard() const;
    engine::Vec2 getLevelLimitBarPosition() const;
    engine::Vec2 getLevelTargetBarPosition(int index) const;
    engine::Vec2 getScoreBarProgressPosition() const;
    Level* getLevel() const { return _level; }

    void updateScore(BattleScoreChangeEvent* event);
    void updateCurrentMove(BattleEffectiveExchangeCellEvent* event);
    void updateCurrentTime(BattleRemainderTimeChangeEvent* event);
    void updateTargetCount(BattleRemainderTargetChangeEvent* event);
    void updateBugCount(BattleBugExpeledEvent* event);
    void removeListener();

    void onExecutePerRound(int value) override;
    void onLabelScrollOver(LabelScrollHelper*, engine::Node*) override {}

    // The distance of a star mark from the bar's left end.
    static int starMarkOffset(int threshold, int topThreshold);
    // A count as the HUD writes it: the number, or the done glyphs at 0 or less.
    static std::string countText(int remaining);

    engine::Widget* child(const std::string& path) const;

protected:
    ~Fight() override;

private:
    void bindWidgets();
    void hidePanels();
    void placeStarMarks();
    void showLimitPlate();
    void fillTargetPanel();
    void fillFrame(engine::Widget* frame, int elementId);
    void setCount(engine::Widget* label, int remaining);
    void addObservers();
    void enter();
    void onWindowInDone();
    void showMoves(int moves);
    void showTime(float seconds);
    engine::Widget* targetNumber(int index) const;
    engine::Widget* collectPanel() const;
    engine::RefPtr<engine::Widget> makeBareBoard();

    Level* _level = nullptr; // Not owned: the level manager's.
    engine::Widget* _root = nullptr;
    engine::Widget* _board = nullptr;
    engine::Widget* _moves = nullptr;
    engine::Widget* _minute = nullptr;
    engine::Widget* _second = nullptr;
    engine::Widget* _progress = nullptr;
    engine::Widget* _progressBackground = nullptr;
    std::array<engine::Widget*, 3> _stars{};
    engine::RefPtr<LabelScrollHelper> _scoreRoller;
    engine::RefPtr<LoadingBarScrollHelper> _barHelper;
    bool _movesPlate = false;
    bool _timePlate = false;
};
