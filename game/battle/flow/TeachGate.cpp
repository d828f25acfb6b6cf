#include "game/battle/flow/TeachGate.h"

bool TeachGate::isTeachProcessRunning() {
    // No lesson can run before the tutorial manager exists; it answers here once it does.
    return false;
}
