/*
 * Creates the single Constant on first use and holds it until destroyInstance releases it.
 */
#include "game/core/Constant.h"

#include "engine/base/SingletonRef.h"

namespace {
engine::SingletonRef<Constant> s_constant;
}

Constant* Constant::getInstance() {
    return s_constant.getOrCreate([] { return new Constant; });
}

void Constant::destroyInstance() {
    s_constant.reset();
}
