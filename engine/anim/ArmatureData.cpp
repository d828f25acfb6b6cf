/*
 * Creates armature data and keeps its movements by name, where a later movement replaces an
 * earlier one of the same name.
 */
#include "engine/anim/ArmatureData.h"

namespace engine {

RefPtr<ArmatureData> ArmatureData::create(std::string name) {
    return makeAutoreleased<ArmatureData>(std::move(name));
}

const ArmatureMovement* ArmatureData::getMovement(const std::string& name) const {
    auto it = _movements.find(name);
    return it == _movements.end() ? nullptr : &it->second;
}

void ArmatureData::addMovement(ArmatureMovement movement) {
    // Copied out first, so the map key does not depend on the moved movement.
    std::string name = movement.name;
    _movements[name] = std::move(movement);
}

} // namespace engine
