#pragma once

#include "game/battle/view/MovecellBehavour.h"

#include <string>

namespace engine {
class Armature;
}
class BattleFruitSwallowedEvent;
class BattleRerangeFruitsEvent;
class Fruit;

// The view of a fruit: its skeletal figure by colour, the idle blinking, the hint, the swap
// and fall through the queue, and the removal with its juice, sound and splat.
class FruitBehavour : public MovecellBehavour {
public:
    static constexpr const char* kAddTimeBadge = "images/plus5secend.png";

    // A special fruit gets its own view kind.
    static engine::RefPtr<FruitBehavour> create(Fruit* fruit);
    explicit FruitBehavour(Fruit* fruit);

    Fruit* getFruit() const;
    void initCellSprite() override;
    virtual void runRemoveAction();
    void runRemoveByPineappleAction(const engine::Vec2& centre);
    void runAlertMoveAction();
    engine::Armature* getFruitArmature() const { return _armature.get(); }

    // "animation/<file>.ExportJson" registered, then its armature `name`; an empty figure when
    // either is missing.
    static engine::RefPtr<engine::Armature> createArmature(const std::string& file,
                                                           const std::string& name);
    // The duration of a movement of the figure, 0 when it has none.
    static float movementDuration(engine::Armature* armature, const std::string& movement);

protected:
    bool initFruit();
    void onTapped() override;
    void startBlinking();
    void playJuice();
    void onRerange(BattleRerangeFruitsEvent* event);
    void onSwallowed(BattleFruitSwallowedEvent* event);

    engine::RefPtr<engine::Armature> _armature;
};
