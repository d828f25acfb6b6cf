/*
 * Sets the target's position in one step, if there is one.
 */
#include "engine/action/Place.h"

#include "engine/scene/Node.h"

namespace engine {

void Place::execute() {
    if (_target) {
        _target->setPosition(_position);
    }
}

} // namespace engine
