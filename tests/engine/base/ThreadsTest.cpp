#include "engine/base/Threads.h"
#include "support/Sanitizers.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

// The address space this process holds now, in bytes.
rlim_t addressSpaceInUse() {
    long pages = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld", &pages) != 1) {
            pages = 0;
        }
        std::fclose(statm);
    }
    return rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE));
}

// In a child process: 0 when, under a limit that leaves no room for another thread's stack,
// a thread is refused with a line (a stack left by a finished thread may serve one more), 1
// when every thread started or nothing was said.
void startUnderALimitAndExit() {
    testing_support::LogCapture log;
    const rlim_t room = addressSpaceInUse() + (rlim_t(256) << 10);
    const rlimit limit{room, room};
    setrlimit(RLIMIT_AS, &limit);
    std::atomic<bool> release{false};
    std::vector<std::thread> threads(8);
    bool refused = false;
    for (std::thread& thread : threads) {
        if (!engine::startThread(
                thread,
                [&release] {
                    while (!release) {
                    }
                },
                "a test")) {
            refused = true;
            break;
        }
    }
    release = true;
    for (std::thread& thread : threads) {
        if (thread.joinable()) {
            thread.join();
        }
    }
    _exit(refused && log.contains("thread", "no thread for a test") ? 0 : 1);
}

TEST(ThreadsTest, AThreadRunsItsWork) {
    std::atomic<bool> ran{false};
    std::thread thread;
    ASSERT_TRUE(engine::startThread(
        thread, [&] { ran = true; }, "a test"));
    thread.join();
    EXPECT_TRUE(ran);
}

// Without room for a thread's stack (a low memory limit) the caller is told, not ended.
TEST(ThreadsTest, NoRoomForAThreadIsRefusedWithALine) {
#if ORCHARD_TEST_UNDER_ASAN
    GTEST_SKIP() << "the sanitizer cannot run under an address-space limit";
#endif
    EXPECT_EXIT(startUnderALimitAndExit(), ::testing::ExitedWithCode(0), "");
}

} // namespace
