// The game started under a low address-space limit, as `ulimit -v` gives it: it plays or says
// that it cannot and exits 1, and never dies of a signal. The sanitizer's shadow memory cannot
// be had under such a limit, so the sanitizer build skips this.
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include "engine/io/FileUtils.h"
#include "support/Sanitizers.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct LimitedRun {
    int status = 0;
    std::string out;
};

// Runs a fresh install of the game headless for 120 frames with at most `kilobytes` of
// address space; a run that hangs is ended by SIGALRM and counts as a signal.
LimitedRun runUnder(long kilobytes, const testing_support::TempDir& dir) {
    const std::string log = dir.file("run-" + std::to_string(kilobytes) + ".log");
    const std::string data = dir.file("data-" + std::to_string(kilobytes));
    const std::string resources = testing_support::sourceDir();
    pid_t child = fork();
    if (child == 0) {
        int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(fd, 1);
        dup2(fd, 2);
        unsetenv("ORCHARD_WRITABLE_DIR");
        setenv("XDG_DATA_HOME", data.c_str(), 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        rlimit limit{rlim_t(kilobytes) * 1024, rlim_t(kilobytes) * 1024};
        setrlimit(RLIMIT_AS, &limit);
        alarm(120);
        execl(ORCHARD_APP, ORCHARD_APP, "--resources", resources.c_str(), "--headless", "--frames",
              "120", static_cast<char*>(nullptr));
        _exit(126);
    }
    LimitedRun run;
    waitpid(child, &run.status, 0);
    run.out = engine::FileUtils::readFile(log).value_or("");
    return run;
}

TEST(MemoryLimitTest, AStartUnderALowMemoryLimitPlaysOrSaysWhyItCannot) {
#if ORCHARD_TEST_UNDER_ASAN
    GTEST_SKIP() << "the sanitizer cannot run under an address-space limit";
#endif
    testing_support::TempDir dir;
    // From where the loader can barely map the libraries (about 44 MB here: the logos do not
    // fit, then nothing does) to a limit the game plays within.
    for (long kilobytes : {43000L, 44000L, 60000L, 120000L, 600000L}) {
        LimitedRun run = runUnder(kilobytes, dir);
        const std::string tail = run.out.substr(run.out.size() > 3000 ? run.out.size() - 3000 : 0);
        ASSERT_TRUE(WIFEXITED(run.status))
            << kilobytes << " KB: killed by signal " << WTERMSIG(run.status) << "\n"
            << tail;
        const int code = WEXITSTATUS(run.status);
        // The loader gave up before the game began (its message starts with the program's
        // path).
        if (code == 127 &&
            run.out.find(": error while loading shared libraries") != std::string::npos) {
            continue;
        }
        EXPECT_TRUE(code == 0 || code == 1) << kilobytes << " KB: exit " << code << "\n" << tail;
        if (code == 0) {
            EXPECT_NE(run.out.find("ran 120 headless frames"), std::string::npos)
                << kilobytes << " KB\n"
                << tail;
        } else {
            EXPECT_FALSE(run.out.empty()) << kilobytes << " KB: exit 1 without a word";
        }
    }
}

} // namespace
