/*
 * Detaches the target from its parent, if there is a target.
 */
#include "engine/action/RemoveSelf.h"

#include "engine/scene/Node.h"

namespace engine {

void RemoveSelf::execute() {
    if (_target) {
        _target->removeFromParent();
    }
}

} // namespace engine
