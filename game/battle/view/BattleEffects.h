#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <string>

namespace engine {
class Node;
}
class BattleScene;
class Fruit;
class FruitGroupLine;
class Gate;
class Grid;
class GridGroup;
class MovecellBehavour;
class SpecialFruitMultiColor;

// The free-hand effect while it is shown: the battle scene keeps one reference and drops it
// when the free hand ends; dropping it must take its hands off the screen.
class BattleFreeHand : public engine::Ref {
public:
    // The free swap has been made in the model: each fruit already stands on its new grid.
    virtual void moveTo(Fruit* secondFruit) = 0;
};

// Everything the board asks of the one-shot effects: particles, skeletal flashes, flying
// stars, portal rings, the item animations. The battle scene and the cell views call only
// this class; the default implementation draws nothing and holds nothing, so a battle plays
// whole without effects.
//
// To supply the effects, derive from this class, override what you draw and install one
// instance at start-up with BattleEffects::install(). Points are in the battle scene layer's
// coordinates unless said otherwise; BattleScene::getGridPointInScene(position) converts a
// grid position. Effect nodes go to the scene layer (the BattleScene node) at z-order 100
// unless the effect belongs on the board (BattleScene::getBoard()). An effect the battle
// process must wait for (the conversion flight, the scoop) lists its node with
// BattleScene::addActionCell(node) and takes it off with BattleScene::removeActionCell(node)
// when it ends; nothing else may hold the process.
class BattleEffects : public engine::Ref {
public:
    // The installed effects, or the default that draws nothing.
    static BattleEffects* getInstance();
    // Null puts the default back.
    static void install(engine::RefPtr<BattleEffects> effects);

    // A particle system of "effects/" + fileName ready to be added to a parent, or null (the
    // caller then draws nothing). Used by the cell views (juice, special-fruit auras, block
    // bursts).
    virtual engine::RefPtr<engine::Node> getParticalSystemByFileName(const std::string& fileName);

    // A fruit turned special by a multi-colour combination or by harvest time: something flies
    // from `start` to the target grid (the process waits while it flies).
    virtual void playFruitConvertion(BattleScene& scene, Grid* target, const engine::Vec2& start);
    // One removable line of a match.
    virtual void playFruitGroupLine(BattleScene& scene, FruitGroupLine* line);
    // A detonation group going off: a row, a column, a cross, an area, or one colour cleared
    // (same-colour groups only reach here with conversion kind 0). May call
    // scene.runShakeScreenAction(colour, delay).
    virtual void playGridGroup(BattleScene& scene, GridGroup* group);
    // The rings of a portal gate, shown for the whole battle (on the board node).
    virtual void playGateway(BattleScene& scene, Gate* gate);
    // A bonus (extra time, a counted target) flying to the HUD; not waited for.
    virtual void playPlusTime(BattleScene& scene, const engine::Vec2& from, const engine::Vec2& to);
    // The stars of a score pop at `at` (on the scene layer), flying to the scene's score bar;
    // not waited for.
    virtual void playScoreStars(BattleScene& scene, const engine::Vec2& at);
    // The scoop on a fruit; `view` is the fruit's view (its queue may get a pause in front).
    virtual void playUseScoop(BattleScene& scene, Fruit* fruit, MovecellBehavour* view);
    // The pineapple item made a multi-colour fruit.
    virtual void playUsePineapple(BattleScene& scene, SpecialFruitMultiColor* pineapple);
    // The free hand chose its first fruit: the effect to show (played already), or null.
    virtual engine::RefPtr<BattleFreeHand> playUseFreeHand(BattleScene& scene, Fruit* firstFruit);

protected:
    ~BattleEffects() override = default;
};
