/*
 * Checks how events are handled and passed to observers. An event first runs its own handlers,
 * which write h, s and a, and then the centre calls the observers registered for its exact class
 * in the order they registered. The tests read the sequence from one shared log string, where a
 * destroyed DerivedEvent leaves a tilde. Several tests change registrations, send further events
 * or destroy the centre in the middle of a delivery, and the log shows who was still called.
 */
#include "game/core/EventCenter.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

using Event_NS::Event;
using Event_NS::EventCenter;
using Event_NS::EventObserver;

namespace {

// Shared by events and listeners, so that their order relative to each other is kept.
std::string g_log;

struct BaseEvent : Event {
    void handle() override { g_log += "h"; }
    void handleStatistics() override { g_log += "s"; }
    void handleActivity() override { g_log += "a"; }
};
struct DerivedEvent : BaseEvent {
    // Makes the moment of release visible, for the tests about how long an event lives.
    ~DerivedEvent() override { g_log += "~"; }
};

struct Listener : EventObserver {
    explicit Listener(std::string name) : _name(std::move(name)) {}
    void onBase(BaseEvent*) { g_log += _name; }
    void onDerived(DerivedEvent*) { g_log += _name; }
    std::string _name;
};

class EventCenterTest : public ::testing::Test {
protected:
    void SetUp() override { g_log.clear(); }
    void TearDown() override {
        // The pool goes first, so events still waiting in it are released while the centre exists.
        pool.drain();
        EventCenter::destoryInstance();
    }
    engine::PoolScope pool;
};

TEST_F(EventCenterTest, ImmediateEventIsHandledThenDeliveredInRegistrationOrder) {
    Listener first("1"), second("2");
    auto* center = EventCenter::getInstance();
    // The second listener registers first, so the 21 in the log shows that registration order
    // counts and not the order of creation.
    center->addObserver(&second, &Listener::onBase);
    center->addObserver(&first, &Listener::onBase);
    center->addObserver(&second, &Listener::onBase); // Ignored: one per target and class.
    engine::makeAutoreleased<BaseEvent>()->happen();
    EXPECT_EQ(g_log, "hsa21");
}

TEST_F(EventCenterTest, DeliveryIsByExactClassOnly) {
    Listener base("B"), derived("D");
    auto* center = EventCenter::getInstance();
    center->addObserver(&base, &Listener::onBase);
    center->addObserver(&derived, &Listener::onDerived);
    { engine::makeAutoreleased<DerivedEvent>()->happen(); }
    // No B, although a DerivedEvent is also a BaseEvent, and no tilde, because the pool still
    // holds the event.
    EXPECT_EQ(g_log, "hsaD");
}

TEST_F(EventCenterTest, ObserversAddedOrRemovedDuringDeliveryFollowTheSnapshot) {
    Listener late("L"), victim("V");
    auto* center = EventCenter::getInstance();
    bool once = true;
    center->addObserver<BaseEvent>(&late, [&](BaseEvent*) {
        g_log += "A";
        // Registrations change in the first delivery only; the second event shows the lasting
        // result.
        if (!std::exchange(once, false)) {
            return;
        }
        center->addObserver(&late, &Listener::onDerived);
        // Removal takes effect at once, even for an observer the walk has not reached yet, while
        // the replacement is outside the snapshot. Hence the first event logs neither V nor new.
        center->removeObserver<BaseEvent>(&victim);
        center->addObserver<BaseEvent>(&victim, [](BaseEvent*) { g_log += "new"; });
    });
    center->addObserver(&victim, &Listener::onBase);
    engine::makeAutoreleased<BaseEvent>()->happen();
    EXPECT_EQ(g_log, "hsaA") << "the removed observer is skipped, the new one waits";
    g_log.clear();
    engine::makeAutoreleased<BaseEvent>()->happen();
    EXPECT_EQ(g_log, "hsaAnew");
}

TEST_F(EventCenterTest, NestedEventsFinishBeforeTheOuterWalkContinues) {
    Listener a("a"), b("b");
    auto* center = EventCenter::getInstance();
    center->addObserver<BaseEvent>(&a, [&](BaseEvent*) {
        g_log += "[";
        // The inner event is handled and delivered in full inside this call, so its hsad stands
        // between the brackets before the other listener gets the outer event.
        engine::makeAutoreleased<DerivedEvent>()->happen();
        g_log += "]";
    });
    // The same target may register again for another class; the limit of one applies within a
    // class.
    center->addObserver<DerivedEvent>(&a, [&](DerivedEvent*) { g_log += "d"; });
    center->addObserver(&b, &Listener::onBase);
    engine::makeAutoreleased<BaseEvent>()->happen();
    EXPECT_EQ(g_log, "hsa[hsad]b");
}

TEST_F(EventCenterTest, DestroyedObserverIsNeverCalled) {
    auto* center = EventCenter::getInstance();
    {
        Listener gone("X");
        center->addObserver(&gone, &Listener::onBase);
        EXPECT_EQ(center->getObserverCount(), 1u);
    }
    // The count drops without a call to removeObserver(): destroying an observer ends its
    // registrations.
    EXPECT_EQ(center->getObserverCount(), 0u);
    engine::makeAutoreleased<BaseEvent>()->happen();
    EXPECT_EQ(g_log, "hsa");
}

TEST_F(EventCenterTest, DelayedEventIsDeliveredOnceAfterItsDelayAndKeptAlive) {
    Listener l("!");
    EventCenter::getInstance()->addObserver(&l, &Listener::onDerived);
    {
        auto e = engine::makeAutoreleased<DerivedEvent>();
        // 36 frames of 1/60 s make 0.6 s, so the event must still be waiting after 35.
        e->setHappenDelayTime(0.6f);
        e->happen();
    }
    pool.drain(); // The creator's reference is gone; the pending dispatch keeps the event.
    EXPECT_EQ(g_log, "");
    testing_support::runFrames(35, 1.0f / 60); // 0.583 s
    EXPECT_EQ(g_log, "");
    testing_support::runFrames(1, 1.0f / 60); // 0.6 s
    EXPECT_EQ(g_log, "hsa!~") << "delivered, then released";
    testing_support::runFrames(60, 1.0f / 60);
    EXPECT_EQ(g_log, "hsa!~");
}

} // namespace

namespace {

TEST_F(EventCenterTest, CentreDestroyedDuringDeliveryStopsDeliveringAndIsFreedAfter) {
    Listener a("a"), b("b");
    auto* center = EventCenter::getInstance();
    center->addObserver<BaseEvent>(&a, [](BaseEvent*) {
        g_log += "a";
        EventCenter::destoryInstance();
        engine::makeAutoreleased<DerivedEvent>()->happen(); // Reaches the new, empty centre.
    });
    center->addObserver(&b, &Listener::onBase);
    engine::makeAutoreleased<BaseEvent>()->happen();
    // The outer event gives hsa and then a; the inner one adds its own hsa. There is no b, since
    // the old centre stops after the observer that destroyed it.
    EXPECT_EQ(g_log, "hsaahsa");
    // The old centre is still in the middle of its delivery when its successor is made, so the two
    // cannot share an address.
    EXPECT_NE(EventCenter::getExistingInstance(), center);
}

} // namespace

namespace {

// post() takes the stack only while nobody observes the class; an observed event is the pool's
// as ever, so an observer may still look at it until the frame ends.
TEST_F(EventCenterTest, PostHandlesUnobservedEventsInPlaceAndDeliversObservedOnes) {
    EventCenter::post<DerivedEvent>();
    EXPECT_EQ(g_log, "hsa~") << "handled in full and gone when post returns";

    g_log.clear();
    Listener base("B");
    // Stays registered to the end of the test, and still the last post finds DerivedEvent
    // unobserved.
    EventCenter::getInstance()->addObserver(&base, &Listener::onBase);
    EventCenter::post<DerivedEvent>();
    EXPECT_EQ(g_log, "hsa~") << "an observer of the base class does not count";

    g_log.clear();
    {
        // The inner scope ends this listener's registration before the last post.
        Listener derived("D");
        EventCenter::getInstance()->addObserver(&derived, &Listener::onDerived);
        EventCenter::post<DerivedEvent>();
        EXPECT_EQ(g_log, "hsaD") << "delivered, and kept until the pool drains";
        pool.drain();
        EXPECT_EQ(g_log, "hsaD~");
    }

    g_log.clear();
    EventCenter::post<DerivedEvent>();
    EXPECT_EQ(g_log, "hsa~") << "its observer gone, the class is unobserved again";
}

} // namespace
