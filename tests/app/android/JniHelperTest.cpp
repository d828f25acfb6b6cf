/*
 * Checks that the JNI helper, in a process without a Java VM, reports failure or an empty string
 * instead of crashing.
 */
#include "engine/platform/android/JniHelper.h"

#include <gtest/gtest.h>

namespace {

TEST(JniHelperTest, WithoutAJavaMachineCallsFailQuietly) {
    // Everything below depends on this, so a failure here ends the test.
    ASSERT_EQ(engine::JniHelper::getJavaVM(), nullptr);
    EXPECT_FALSE(
        engine::JniHelper::callStaticVoidMethod("org/orchard/QuincellaMMActivity", "init"));
    EXPECT_FALSE(
        engine::JniHelper::callStaticVoidMethod("org/orchard/QuincellaMMActivity", "pay", "G30"));
    EXPECT_EQ(engine::JniHelper::jstringToString(nullptr, nullptr), "");
    engine::JniHelper::detachCurrentThread();
}

} // namespace
