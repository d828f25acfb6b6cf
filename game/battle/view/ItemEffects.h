#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "game/battle/view/BattleEffects.h"

namespace engine {
class Armature;
}
class BattleScene;
class Fruit;
class SpecialFruitMultiColor;

// The scoop over a fruit; the battle process waits for it, and the fruit's removal starts
// halfway through.
class UseScoopEffect : public engine::Ref {
public:
    explicit UseScoopEffect(Fruit* fruit);
    void play(BattleScene& scene);

private:
    engine::RefPtr<Fruit> _fruit;
};

// The pineapple item making its multi-colour fruit.
class UsePineappleEffect : public engine::Ref {
public:
    explicit UsePineappleEffect(SpecialFruitMultiColor* pineapple);
    void play(BattleScene& scene);

private:
    engine::RefPtr<SpecialFruitMultiColor> _pineapple;
};

// The free hand: a hand over the first fruit; once the free swap is made, a hand follows
// each fruit to its new grid and both go. Dropping the effect takes off any hand it keeps.
class UseFreeHandEffect : public BattleFreeHand {
public:
    static constexpr float kLinger = 0.5f;
    explicit UseFreeHandEffect(Fruit* firstFruit);
    void play(BattleScene& scene);
    void moveTo(Fruit* secondFruit) override;

    engine::Armature* getFirstHand() const { return _hand1.get(); }
    engine::Armature* getSecondHand() const { return _hand2.get(); }

protected:
    ~UseFreeHandEffect() override;

private:
    void sendHand(engine::Armature* hand, Fruit* fruit);

    engine::RefPtr<Fruit> _fruit1;
    engine::RefPtr<Fruit> _fruit2;
    BattleScene* _scene = nullptr; // Not owned: the scene keeps the effect.
    engine::RefPtr<engine::Armature> _hand1;
    engine::RefPtr<engine::Armature> _hand2;
};
