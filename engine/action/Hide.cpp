/*
 * Hides the target in one step and does nothing without one.
 */
#include "engine/action/Hide.h"

#include "engine/scene/Node.h"

namespace engine {

void Hide::execute() {
    if (_target) {
        _target->setVisible(false);
    }
}

} // namespace engine
