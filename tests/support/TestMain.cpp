#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Every test starts from fresh engine singletons, whatever the previous one left behind.
class EngineResetListener : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { testing_support::resetEngine(); }
};

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Nothing a test does may touch the real player's files.
    static testing_support::TempDir writable;
    setenv("ORCHARD_WRITABLE_DIR", writable.path().c_str(), 1);
    ::testing::UnitTest::GetInstance()->listeners().Append(new EngineResetListener);
    const int result = RUN_ALL_TESTS();
    // CTest counts a program that skipped a test as skipped (SKIP_RETURN_CODE), not passed.
    if (result == 0 && ::testing::UnitTest::GetInstance()->skipped_test_count() > 0) {
        return testing_support::kSkippedExitCode;
    }
    return result;
}
