#include "engine/base/AutoreleasePool.h"

#include "engine/base/Ref.h"

#include <algorithm>
#include <cassert>

namespace engine {

AutoreleasePool::AutoreleasePool() = default;

AutoreleasePool::~AutoreleasePool() {
    while (!_objects.empty()) {
        clear();
    }
}

void AutoreleasePool::addObject(Ref* object) {
    // Takes over one reference without retaining; an object added twice is released twice.
    _objects.push_back(object);
}

void AutoreleasePool::clear() {
    std::vector<Ref*> draining;
    draining.swap(_objects);
    for (Ref* object : draining) {
        object->release();
    }
    // The next frame fills the same buffer rather than growing a new one from nothing; what
    // the releases added meanwhile stays for the next drain.
    if (_objects.empty()) {
        draining.clear();
        _objects.swap(draining);
    }
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(_objects.begin(), _objects.end(), object) != _objects.end();
}

PoolManager& PoolManager::getInstance() {
    // Never destroyed: objects still pooled at exit must not be released after the
    // singletons they talk to are gone.
    static PoolManager* manager = new PoolManager;
    return *manager;
}

PoolManager::PoolManager() {
    _stack.push_back(&_framePool);
}

AutoreleasePool& PoolManager::getCurrentPool() {
    return *_stack.back();
}

void PoolManager::push(AutoreleasePool* pool) {
    _stack.push_back(pool);
}

void PoolManager::pop(AutoreleasePool* pool) {
    assert(_stack.size() > 1 && _stack.back() == pool);
    (void)pool;
    _stack.pop_back();
}

} // namespace engine
