/*
 * Builds a model element from the id just to obtain its board view, and falls back to a plain
 * sprite.
 */
#include "game/battle/view/RoleByElementId.h"

#include "engine/scene/Sprite.h"
#include "game/battle/model/BattleElement.h"
#include "game/battle/model/Block.h"
#include "game/battle/model/MoveableCell.h"
#include "game/battle/view/BlockBehaviour.h"
#include "game/battle/view/MovecellBehavour.h"

engine::RefPtr<engine::Node> createRoleByElementId(int elementId) {
    // Ids below 1 skip the conversion to unsigned, which would turn -1 into a huge id.
    engine::RefPtr<BattleElement> element =
        elementId > 0 ? BattleElement::createBattleElement(static_cast<unsigned>(elementId))
                      : nullptr;
    if (auto* cell = dynamic_cast<MoveableCell*>(element.get())) {
        // A movable cell without a view kind falls through to the sprite; a block returns its view
        // directly.
        if (engine::RefPtr<MovecellBehavour> view = MovecellBehavour::create(cell)) {
            return view;
        }
    } else if (auto* block = dynamic_cast<Block*>(element.get())) {
        return BlockBehaviour::create(block);
    }
    return engine::Sprite::create("images/" + std::to_string(elementId) + ".png");
}
