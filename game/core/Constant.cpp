#include "game/core/Constant.h"

namespace {
Constant* s_constant = nullptr;
}

Constant* Constant::getInstance() {
    if (!s_constant) {
        s_constant = new Constant;
    }
    return s_constant;
}

void Constant::destroyInstance() {
    Constant* c = s_constant;
    s_constant = nullptr;
    if (c) {
        c->release();
    }
}
