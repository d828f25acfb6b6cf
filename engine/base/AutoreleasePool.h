#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Ref;

// Holds references that are dropped together when the pool drains (end of frame).
class AutoreleasePool {
public:
    AutoreleasePool();
    ~AutoreleasePool();
    AutoreleasePool(const AutoreleasePool&) = delete;
    AutoreleasePool& operator=(const AutoreleasePool&) = delete;

    void addObject(Ref* object);
    // Releases everything added so far; objects released during the drain that autorelease
    // again land in the next drain, never in this one.
    void clear();
    bool contains(const Ref* object) const;
    size_t size() const { return _objects.size(); }

private:
    std::vector<Ref*> _objects;
};

// The stack of pools; the innermost one collects autoreleased objects.
class PoolManager {
public:
    static PoolManager& getInstance();

    AutoreleasePool& getCurrentPool();
    void push(AutoreleasePool* pool);
    void pop(AutoreleasePool* pool);

private:
    PoolManager();
    AutoreleasePool _framePool;
    std::vector<AutoreleasePool*> _stack;
};

// A scoped pool for tests and tools: what is autoreleased inside is released at scope end.
class PoolScope {
public:
    PoolScope() { PoolManager::getInstance().push(&_pool); }
    ~PoolScope() {
        PoolManager::getInstance().pop(&_pool);
        // _pool's destructor drains until nothing is left.
    }
    PoolScope(const PoolScope&) = delete;
    PoolScope& operator=(const PoolScope&) = delete;
    void drain() { _pool.clear(); }

private:
    AutoreleasePool _pool;
};

} // namespace engine
