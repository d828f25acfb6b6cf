/*
 * Makes the target visible in one step, if there is one.
 */
#include "engine/action/Show.h"

#include "engine/scene/Node.h"

namespace engine {

void Show::execute() {
    if (_target) {
        _target->setVisible(true);
    }
}

} // namespace engine
