/*
 * Plays simulated battles and hands back one Sample for each job, spread over forked worker
 * processes. Each worker plays a fixed share of the jobs and sends its samples as raw bytes
 * through its own pipe, while the parent polls the pipes, puts the samples together again and
 * passes them to the callback. With one worker the same play() runs directly in the calling
 * process.
 */
#include "ReportRunner.h"

#include "engine/base/AutoreleasePool.h"
#include "game/battle/flow/BattleMoveSearch.h"
#include "game/battle/flow/FlowEventWatcher.h"
#include "game/battle/flow/ProcessBattle.h"
#include "game/battle/flow/ProcessStepRerangeFruits.h"
#include "game/battle/model/Battle.h"
#include "game/battle/model/BattleStateChangeEvent.h"
#include "game/battle/model/BattleWaitMoveEvent.h"

#include <algorithm>
#include <cerrno>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// write() may take only part of the data, so the loop goes on from where it stopped. A call
// interrupted by a signal is repeated; other errors end it with false.
bool writeAll(int fd, const void* data, size_t size) {
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = write(fd, bytes, size);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// A worker: plays every `workers`-th job from `first` and writes each sample to `fd`.
[[noreturn]] void work(const std::vector<ReportRunner::Job>& jobs,
                       const std::vector<int>& moveLimits, size_t first, size_t workers, int fd) {
    // The stride splits the jobs without any talk between workers: of 4 workers, the one with
    // first = 1 plays jobs 1, 5, 9 and so on.
    for (size_t i = first; i < jobs.size(); i += workers) {
        const LevelReport::Sample sample =
            ReportRunner::play(jobs[i], moveLimits[static_cast<size_t>(jobs[i].level)]);
        // The sample travels as its bytes in memory, which works because both ends are the same
        // program after a fork. Sample must therefore stay free of strings, vectors and pointers.
        if (!writeAll(fd, &sample, sizeof sample)) {
            _exit(1);
        }
    }
    close(fd);
    // _exit leaves out the exit handlers and the flushing of stdio buffers copied from the parent,
    // which would otherwise print the parent's text again. The status tells run() whether the
    // worker got through.
    _exit(0);
}

} // namespace

long ReportRunner::seedOf(int levelId, int play) {
    // Level 10042, play 7 gives 42 * 100003 + 7 = 4200133. Seeds of neighbouring levels stay apart
    // as long as the play number is below 100003.
    return (levelId % 10000) * 100003L + play;
}

LevelReport::Sample ReportRunner::play(const Job& job, int moveLimit) {
    // Declared before the battle and so destroyed after it.
    engine::PoolScope pool;
    SimBattle::Options options;
    options.levelId = job.levelId;
    options.seed = job.seed;
    options.bot = job.kind;
    options.thinkSeconds = job.thinkSeconds;
    SimBattle battle(options);
    LevelReport::Sample sample;
    sample.level = job.level;
    sample.bot = job.bot;
    // The first wait shows the board the level dealt, before any shuffle of a later turn.
    FlowEventWatcher firstWait;
    // The handlers below must be in place before battle.start(), and they write to these locals,
    // which live until the play is over.
    bool seen = false;
    firstWait.watch<BattleWaitMoveEvent>([&](BattleWaitMoveEvent*) {
        Battle* current = Battle::getInstance();
        if (seen || !current) {
            return;
        }
        seen = true;
        const auto* shuffle = current->getProcess()->getStep<ProcessStepRerangeFruits>();
        // One execution of the step still counts as the dealt board; more than one means it was
        // shuffled before this first wait, and then the board counts as having had no move. If no
        // wait ever comes, the field keeps its default of 1.
        const bool shuffled = shuffle && shuffle->getExecutionCount() > 1;
        sample.firstBoardHasMove = !shuffled && !BattleMoveSearch::findMoves(*current).empty();
    });
    // Harvest time spends the moves that are left; they are counted when it begins.
    int movesAtTarget = -1;
    firstWait.watch<BattleStateChangeEvent>([&](BattleStateChangeEvent* e) {
        // Only the first entry into harvest is kept; -1 means that it was not reached.
        if (e->getState() == ProcessBattle::kHarvest && Battle::getInstance() &&
            movesAtTarget < 0) {
            movesAtTarget = Battle::getInstance()->getMovesUsed();
        }
    });
    if (battle.start()) {
        battle.runUntilOver();
    }
    // The result is read before end() closes the battle.
    const SimBattle::Result result = battle.result();
    battle.end();
    sample.won = result.result == "won";
    sample.stuck = result.result == "stuck";
    sample.score = result.score;
    // With a limit of 25 and the harvest beginning after 18 moves, 7 are left, even if the harvest
    // then uses up the rest. Without a harvest the final count is taken.
    const int used = movesAtTarget >= 0 ? movesAtTarget : result.movesUsed;
    sample.movesLeft = moveLimit > 0 ? std::max(0, moveLimit - used) : 0;
    sample.shuffles = result.shuffles;
    sample.frames = result.frames;
    return sample;
}

// Returns true only if every worker ended with status 0. onSample is called in the calling
// process; with one worker or fewer the samples come in job order, otherwise as they arrive.
bool ReportRunner::run(const std::vector<Job>& jobs, const std::vector<int>& moveLimits,
                       int workers,
                       const std::function<void(const LevelReport::Sample&)>& onSample) {
    if (workers <= 1) {
        for (const Job& job : jobs) {
            onSample(play(job, moveLimits[static_cast<size_t>(job.level)]));
        }
        return true;
    }
    std::vector<pollfd> pipes;
    std::vector<pid_t> children;
    for (int w = 0; w < workers; ++w) {
        int ends[2];
        if (pipe(ends) != 0) {
            return false;
        }
        const pid_t child = fork();
        if (child == 0) {
            close(ends[0]);
            // The fork copied the read ends of the earlier workers' pipes too; this child has no
            // use for them.
            for (const pollfd& other : pipes) {
                close(other.fd);
            }
            work(jobs, moveLimits, static_cast<size_t>(w), static_cast<size_t>(workers), ends[1]);
        }
        // The parent must drop its copy of the write end, and before the next fork, so that no
        // later child inherits it. While any copy is open, read() would not report the end of this
        // pipe and the loop below would not finish.
        close(ends[1]);
        if (child < 0) {
            close(ends[0]);
            return false;
        }
        children.push_back(child);
        pipes.push_back({ends[0], POLLIN, 0});
    }
    size_t open = pipes.size();
    // The bytes of each pipe that do not yet make a whole sample. With a Sample of 36 bytes, a
    // full read of 4096 holds 113 samples and 28 bytes of the next.
    std::vector<std::string> pending(pipes.size());
    while (open > 0) {
        if (poll(pipes.data(), pipes.size(), -1) < 0 && errno != EINTR) {
            break;
        }
        for (size_t i = 0; i < pipes.size(); ++i) {
            if (pipes[i].fd < 0 || !(pipes[i].revents & (POLLIN | POLLHUP))) {
                continue;
            }
            char buffer[4096];
            const ssize_t got = read(pipes[i].fd, buffer, sizeof buffer);
            if (got <= 0) {
                close(pipes[i].fd);
                // poll() passes over negative descriptors, so a finished pipe stays in its slot
                // and the indices keep matching `pending`.
                pipes[i].fd = -1;
                --open;
                continue;
            }
            pending[i].append(buffer, static_cast<size_t>(got));
            while (pending[i].size() >= sizeof(LevelReport::Sample)) {
                LevelReport::Sample sample;
                // Copied byte by byte because the text buffer need not be aligned for a Sample.
                std::copy_n(pending[i].data(), sizeof sample, reinterpret_cast<char*>(&sample));
                pending[i].erase(0, sizeof sample);
                onSample(sample);
            }
        }
    }
    bool ok = true;
    for (pid_t child : children) {
        int status = 0;
        // Stands outside the && below so that every child is waited for, even after one has
        // failed. A worker ended by a signal counts as failed as well.
        waitpid(child, &status, 0);
        ok = ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    return ok;
}
