/*
 * Puts a tinted particle glow and three pulsing rings on the board beside a portal gate. The
 * colour comes from the rank of the gate's entrance among the battle's entrances, so both ends of
 * a portal work out the same one without sharing state. The nodes belong to the board once added,
 * and nothing here removes them.
 */
#include "game/battle/view/GatewayEffects.h"

#include "engine/action/DelayTime.h"
#include "engine/action/FadeIn.h"
#include "engine/action/FadeOut.h"
#include "engine/action/Repeat.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/action/Show.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "game/battle/model/Battle.h"
#include "game/battle/model/Gate.h"
#include "game/battle/model/GatewayEnter.h"
#include "game/battle/model/GatewayExit.h"
#include "game/battle/model/Grid.h"
#include "game/battle/view/BattleScene.h"
#include "game/battle/view/EffectManager.h"
#include "game/battle/view/EffectNodes.h"

#include <iterator>
#include <vector>

using engine::RefPtr;
using engine::Vec2;

namespace {
// One colour per portal: an entrance and its exit glow alike, so the player sees where a fruit
// falling in comes out. The rings are drawn white, and the colour tints them.
constexpr engine::Color3B kPairColours[] = {
    {143, 243, 255}, {255, 214, 90}, {255, 130, 210}, {160, 240, 100}, {190, 150, 255}};

// Column 3, row 4 gives 34; keys stay distinct while rows run from 0 to 9. pairColour compares
// these keys with the battle's own, so both must be numbered alike.
int gridKey(const Vec2& position) {
    return static_cast<int>(position.x) * 10 + static_cast<int>(position.y);
}

// The entrance a gate belongs to: its own grid for an entrance, the one it leads from for an
// exit.
int entranceKey(Gate* gate) {
    if (auto* exit = dynamic_cast<GatewayExit*>(gate)) {
        return gridKey(exit->getEnterGridPos());
    }
    // A gate without a grid gets -1, which is below the board's keys and so ranks first.
    return gate->getGrid() ? gridKey(gate->getGrid()->getPosition()) : -1;
}

// Portals are numbered by their entrances in board order.
engine::Color3B pairColour(Gate* gate) {
    Battle* battle = Battle::getInstance();
    const int mine = entranceKey(gate);
    int index = 0;
    for (int key : battle ? battle->getGridKeys() : std::vector<int>{}) {
        Grid* grid = battle->getGridByKey(key);
        // Counts the entrances with a smaller key. With entrances at 12, 35 and 60, the gate at 35
        // and its exit both get index 1.
        if (grid && dynamic_cast<GatewayEnter*>(grid->getGate()) && key < mine) {
            ++index;
        }
    }
    // The palette wraps: a sixth portal takes the first colour again.
    return kPairColours[static_cast<size_t>(index) % std::size(kPairColours)];
}

// One pulse lasts 3.51 seconds. The ring shrinks back to zero while faded out and regains its
// opacity at zero size, so the reset is not seen.
RefPtr<engine::Sequence> ringPulse() {
    return engine::Sequence::create(
        engine::ScaleTo::create(3.0f, 0.5f), engine::FadeOut::create(0.5f),
        engine::ScaleTo::create(0.005f, 0.0f), engine::FadeIn::create(0.005f));
}
} // namespace

GatewayEffect::GatewayEffect(Gate* gate, float rowOffset) : _gate(gate), _rowOffset(rowOffset) {}

void GatewayEffect::play(BattleScene& scene) {
    Grid* grid = _gate ? _gate->getGrid() : nullptr;
    engine::Node* board = scene.getBoard();
    if (!grid || !board) {
        return;
    }
    const Vec2 point =
        EffectNodes::gridPointOnBoard(scene, grid->getPosition() + Vec2(0, _rowOffset));
    const engine::Color3B colour = pairColour(_gate.get());
    RefPtr<engine::ParticleSystem> glow =
        EffectManager::getInstance()->getParticalSystemByFileName("gateway.plist");
    // Byte channels become 0 to 1 fractions, and the alpha from the particle file is kept.
    glow->setStartColor({float(colour.r) / 255.0f, float(colour.g) / 255.0f,
                         float(colour.b) / 255.0f, glow->getStartColor().a});
    glow->setPosition(point);
    board->addChild(glow.get(), EffectNodes::kEffectZ);
    for (int ring = 0; ring < 3; ++ring) {
        RefPtr<engine::Sprite> sprite = engine::Sprite::create(kRing);
        sprite->setColor(colour);
        sprite->setScale(0);
        sprite->setPosition(point);
        board->addChild(sprite.get(), EffectNodes::kEffectZ);
        // The first ring starts at once and needs no lead-in, so it can repeat endlessly.
        if (ring == 0) {
            sprite->runAction(engine::RepeatForever::create(ringPulse().get()));
            continue;
        }
        // Rings 1 and 2 stay hidden for 1 and 2 seconds. Their pulses follow a delay inside a
        // sequence, which needs steps of finite length, hence a repeat count: 1000 pulses last
        // about 58 minutes.
        sprite->setVisible(false);
        sprite->runAction(engine::Sequence::create(
            engine::DelayTime::create(static_cast<float>(ring)), engine::Show::create(),
            engine::Repeat::create(ringPulse().get(), kRingRepeats)));
    }
}
