/*
 * Keeps the destructor and the pool hand-off out of Ref.h, which thus needs no pool header.
 */
#include "engine/base/Ref.h"

#include "engine/base/AutoreleasePool.h"

namespace engine {

Ref::~Ref() = default;

Ref* Ref::autorelease() {
    PoolManager::getInstance().getCurrentPool().addObject(this);
    return this;
}

} // namespace engine
