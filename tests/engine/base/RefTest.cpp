/*
 * Checks reference counting and the autorelease pool by counting how many objects have been
 * destroyed. Each probe raises a counter in its destructor, and the tests read it before and after
 * references or the pool let go.
 */
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"

#include <gtest/gtest.h>

namespace {

struct Probe : engine::Ref {
    explicit Probe(int* deaths) : _deaths(deaths) {}
    ~Probe() override { ++*_deaths; }
    int* _deaths;
};

TEST(RefPtr, OwnsAndReleasesExactlyOnce) {
    int deaths = 0;
    {
        auto a = engine::makeRef<Probe>(&deaths);
        EXPECT_EQ(a->getReferenceCount(), 1u);
        engine::RefPtr<Probe> b = a;
        EXPECT_EQ(a->getReferenceCount(), 2u);
        engine::RefPtr<Probe> c = std::move(b);
        // A move hands over the reference, so b is empty and the count stays at 2.
        EXPECT_FALSE(b);
        EXPECT_EQ(c->getReferenceCount(), 2u);
        engine::RefPtr<engine::Ref> base = c;
        EXPECT_EQ(c->getReferenceCount(), 3u);
        // c and base still hold the object; it dies when the block ends and they go too.
        a = nullptr;
        EXPECT_EQ(deaths, 0);
    }
    EXPECT_EQ(deaths, 1);
}

TEST(AutoreleasePool, KeepsAutoreleasedObjectsUntilDrained) {
    int deaths = 0;
    engine::PoolScope pool;
    { auto p = engine::makeAutoreleased<Probe>(&deaths); }
    EXPECT_EQ(deaths, 0) << "the pool still holds the creator's reference";
    engine::RefPtr<Probe> kept;
    {
        auto p = engine::makeAutoreleased<Probe>(&deaths);
        kept = p;
    }
    pool.drain();
    // Draining gives up the pool's references. The first probe had no other and dies, while kept
    // still owns the second.
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    kept.reset();
    EXPECT_EQ(deaths, 2);
}

TEST(AutoreleasePool, ObjectAutoreleasedDuringDrainWaitsForNextDrain) {
    struct Chain : engine::Ref {
        explicit Chain(int* deaths) : _deaths(deaths) {}
        ~Chain() override {
            ++*_deaths;
            // Runs in the middle of a drain and puts a new object into the pool being emptied. The
            // first drain must leave it alone, giving 1 death, and the second takes it, giving 2.
            engine::makeAutoreleased<Probe>(_deaths);
        }
        int* _deaths;
    };
    int deaths = 0;
    engine::PoolScope pool;
    engine::makeAutoreleased<Chain>(&deaths);
    pool.drain();
    EXPECT_EQ(deaths, 1);
    pool.drain();
    EXPECT_EQ(deaths, 2);
}

} // namespace
