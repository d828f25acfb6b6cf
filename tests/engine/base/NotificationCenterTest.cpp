/*
 * Checks that notifications reach observers by name, and that observers can be removed while one
 * is being delivered.
 */
#include "engine/base/NotificationCenter.h"

#include <gtest/gtest.h>

#include <string>

using engine::NotificationCenter;

TEST(NotificationCenter, DeliversByNameInOrderAndToleratesRemovalDuringDelivery) {
    NotificationCenter center;
    int a, b, c;
    std::string log;
    center.addObserver(&a, "n", [&](engine::Ref*) {
        log += "a";
        // b comes later in the delivery now under way, yet it must not be called any more.
        center.removeObserver(&b, "n");
    });
    center.addObserver(&b, "n", [&](engine::Ref*) { log += "b"; });
    center.addObserver(&c, "other", [&](engine::Ref*) { log += "c"; });
    // The pair of observer and name is already registered, so this second callback is ignored and
    // "dup" is not logged.
    center.addObserver(&a, "n", [&](engine::Ref*) { log += "dup"; });
    center.postNotification("n");
    EXPECT_EQ(log, "a");
    center.removeAllObservers(&a);
    // Only c, under its other name, is left.
    EXPECT_EQ(center.getObserverCount(), 1u);
}
