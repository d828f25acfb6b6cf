// gl_frame_bench: one screen of the game drawn through the real OpenGL ES renderer (on Mesa
// without a GPU: SDL_VIDEODRIVER=offscreen), each measured frame paired with the reference
// frame (ReferenceFrame) that draws the same quads in the same draw calls. Prints busy time per
// frame (the frame's work until the GPU has finished it), frames per second that busy time
// allows, draw calls, texture bytes, peak memory against a bare SDL window, and the ratios.
#include "ScreenShow.h"
#include "bench/gl/BattleDriver.h"
#include "bench/gl/MemoryReport.h"
#include "bench/gl/ReferenceFrame.h"

#include "engine/base/CommandLine.h"
#include "engine/base/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/platform/GLView.h"
#include "engine/platform/desktop/DesktopShell.h"
#include "engine/platform/desktop/DesktopWindow.h"
#include "engine/scene/SceneManager.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

// Handed to the spawned window process, so that settings such as SDL_VIDEODRIVER apply to it as
// well.
extern char** environ;

namespace {

// The defaults here are repeated as text in usage(), and the level defaults there come from
// Bench::run(); change them together.
struct Options {
    std::string scene = "battle";
    int level = 0; // 0: the scene's own default.
    int frames = 120;
    int warmup = 60;
    int width = 720;
    int height = 1280;
    std::string screenshot;
    bool batches = false;
    bool memory = false;
};

// One measured pair: the game frame's time and statistics, and the time of the reference frame
// drawn right after it. Both times are in milliseconds.
struct Sample {
    double game = 0; // Milliseconds.
    double reference = 0;
    int drawCalls = 0;
    int quads = 0;
    size_t uploaded = 0;
    bool covered = false;
    bool redrawn = false;
};

void usage() {
    std::printf(
        "gl_frame_bench: frames of one screen through the real OpenGL ES renderer, each\n"
        "paired with a reference frame of plain GL drawing the same quads and draw calls.\n"
        "usage: gl_frame_bench [--scene S] [--level ID] [--frames N] [--warmup N] [--size WxH]\n"
        "                      [--screenshot FILE.png] [--batches] [--memory]\n"
        "  --scene S      battle (frames while a cascade plays), map, or a panel over the map:\n"
        "                 %s\n"
        "  --level ID     the battle's level (10012), the map's (10050), the panel's (10003)\n"
        "  --frames N     measured frames (120); --warmup N frames first, unmeasured (60)\n"
        "  --size WxH     the window's drawable size (720x1280)\n"
        "  --screenshot   writes the last game frame; --batches lists the draw calls of\n"
        "                 each frame busier than every one before it\n"
        "  --memory       after the frames, where the memory is: the pictures alive, the\n"
        "                 allocator's heap, the other mappings\n"
        "Run it without a display as SDL_VIDEODRIVER=offscreen (Mesa's llvmpipe).\n"
        "example: SDL_VIDEODRIVER=offscreen gl_frame_bench --scene Success --frames 60\n",
        ScreenShow::panelNames());
}

// Fills the options from left to right and stops at the first bad argument, printing its error.
// After false the options may be partly filled, and main() exits with 2.
bool parse(int argc, char** argv, Options& o) {
    engine::CommandLine line("gl_frame_bench", argc, argv);
    while (!line.atEnd()) {
        const std::string arg = line.next();
        bool ok = true;
        if (arg == "--scene") {
            // Evaluated left to right: without a value the name is not checked at all, and a name
            // that is neither "battle" nor a known screen ends in fail(), which supplies the
            // message printed below.
            ok = line.text(arg, o.scene) &&
                 (o.scene == "battle" || ScreenShow::isKnownScreen(o.scene) ||
                  line.fail("--scene: no screen '" + o.scene + "'"));
        } else if (arg == "--level") {
            // The range starts at 10001, so 0 remains free to mean that no level was given.
            ok = line.integer(arg, 10001, 99999, o.level);
        } else if (arg == "--frames") {
            ok = line.integer(arg, 1, 100000, o.frames);
        } else if (arg == "--warmup") {
            ok = line.integer(arg, 0, 100000, o.warmup);
        } else if (arg == "--size") {
            ok = line.size(arg, 16, 8192, o.width, o.height);
        } else if (arg == "--batches") {
            o.batches = true;
        } else if (arg == "--memory") {
            o.memory = true;
        } else if (arg == "--screenshot") {
            ok = line.outputFile(arg, o.screenshot);
        } else {
            ok = line.unknown(arg);
        }
        if (!ok) {
            std::fprintf(stderr, "%s (see --help)\n", line.error().c_str());
            return false;
        }
    }
    return true;
}

double now() {
    using Clock = std::chrono::steady_clock;
    // The steady clock does not jump when the system time is set. Its zero point is arbitrary, so
    // only differences between two calls mean something.
    return std::chrono::duration<double, std::milli>(Clock::now().time_since_epoch()).count();
}

template <typename T>
T median(std::vector<T> v) {
    // Sorts its own copy, so the caller's order stays. With an even count it takes the upper of
    // the two middle values: 1, 2, 3, 4 gives index 2, the value 3. An empty list gives T().
    std::sort(v.begin(), v.end());
    return v.empty() ? T() : v[v.size() / 2];
}

template <typename T, typename F>
std::vector<T> column(const std::vector<Sample>& s, F pick) {
    // T is named by the caller because it can't be deduced from the arguments. Asking for int
    // turns the bool fields into 0 and 1, which report() counts.
    std::vector<T> out;
    for (const Sample& x : s) {
        out.push_back(pick(x));
    }
    return out;
}

// Peak memory of a bare SDL window of the same size, run as its own process, in kB.
long minimalWindowPeak(int width, int height) {
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    // The argument list must end in a null pointer. The casts are needed because posix_spawn takes
    // pointers to non-const characters.
    char* args[] = {const_cast<char*>(MINIMAL_WINDOW), const_cast<char*>(size.c_str()), nullptr};
    pid_t pid = 0;
    // posix_spawn returns the error number itself, so anything but 0 means that no child exists to
    // wait for.
    if (posix_spawn(&pid, MINIMAL_WINDOW, nullptr, nullptr, args, environ) != 0) {
        return 0;
    }
    int status = 0;
    struct rusage usage {};
    // wait4 reports the usage of this one child. A child that was killed or exited with an error
    // gives 0, which report() takes as no figure.
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status)) {
        return 0;
    }
    return usage.ru_maxrss;
}

long ownPeak() {
    // A high-water mark, not the current use: it never falls, and RUSAGE_SELF leaves the spawned
    // window process out. Linux gives it in kB, like the child's figure.
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Holds everything one run needs. The members are declared in the order in which run() creates
// them, so they are destroyed in reverse and the window goes last, after the objects that were set
// up on it.
class Bench {
public:
    explicit Bench(Options options) : _o(std::move(options)) {}

    int run() {
        // First, while this process is still small: a child's peak starts from its parent's.
        _bareWindowPeak = minimalWindowPeak(_o.width, _o.height);
        std::optional<std::string> root = engine::DesktopShell::findResourceRoot("");
        if (!root) {
            return 1;
        }
        engine::FileUtils::getInstance()->setResourceRoot(*root);
        _window = engine::DesktopWindow::create("My Game", _o.width, _o.height, false);
        if (!_window) {
            return 1;
        }
        // The view gets the drawable size in pixels, the same size that the reference frame is
        // drawn at.
        _view = std::make_unique<engine::GLView>("My Game", _window->getDrawableSize());
        engine::GLView::setCurrent(_view.get());
        _reference = std::make_unique<ReferenceFrame>();
        ScreenShow::Request request;
        // A battle run opens the map first; BattleDriver then replaces that scene with its own
        // battles.
        request.screen = _o.scene == "battle" ? "map" : _o.scene;
        // Without --level the map opens at 10050 and everything else at 10003. With --level 10020
        // a battle run passes 10020 both here and to the driver below.
        request.level = _o.level ? _o.level : _o.scene == "map" ? 10050 : 10003;
        _show = std::make_unique<ScreenShow>(request);
        // The reference is tested first, so the game is not launched when there is nothing to
        // compare it with.
        if (!_reference->isReady() || !_show->applicationDidFinishLaunching()) {
            return 1;
        }
        if (_o.scene == "battle") {
            _battle = std::make_unique<BattleDriver>(_o.level ? _o.level : 10012);
        }
        // A failed measurement is still reported with the samples taken so far, but the exit code
        // becomes 1.
        const bool measured = measure();
        report();
        if (_o.memory) {
            MemoryReport::print(stdout);
        }
        // Destroying the driver can run two more frames while it leaves its battle, so it must go
        // while the view is still current. The view is then withdrawn before its owner destroys
        // it.
        _battle.reset();
        engine::GLView::setCurrent(nullptr);
        return measured ? 0 : 1;
    }

private:
    // The next frame to measure is due: the battle plays on to a cascade, a screen just waits.
    bool advance() {
        // Frames played here are outside the timed span, as measure() calls this before it reads
        // the clock.
        if (_battle) {
            return _battle->untilCascade();
        }
        return true;
    }

    bool measure() {
        engine::Renderer& renderer = engine::SceneManager::getInstance()->getRenderer();
        const engine::Size drawable = _window->getDrawableSize();
        for (int i = 0; i < _o.warmup; ++i) {
            if (!advance()) {
                return false;
            }
            BattleDriver::frame();
        }
        // Waits until the GPU has finished the warm-up work before the measuring loop begins.
        glFinish();
        for (int i = 0; i < _o.frames; ++i) {
            if (!advance()) {
                std::fprintf(stderr, "gl_frame_bench: the battle reaches no cascade\n");
                return false;
            }
            // Emptied before it starts to listen, so that it holds the batches of this one game
            // frame and no others.
            _reference->clear();
            renderer.setBatchListener(_reference.get());
            Sample s;
            double start = now();
            BattleDriver::frame();
            // GL calls may return before the GPU has done the work. Waiting here makes the time
            // cover the drawing as well as the issuing of commands.
            glFinish();
            s.game = now() - start;
            // Detached at once, so that frames which advance() plays for the next sample are not
            // recorded.
            renderer.setBatchListener(nullptr);
            const engine::FrameStats stats = renderer.getLastFrameStats();
            s.drawCalls = stats.drawCalls;
            s.quads = stats.quads;
            s.uploaded = stats.textureBytesUploaded;
            s.covered = stats.coverCached;
            s.redrawn = stats.coverRedrawn;
            // Strictly greater, so a tie prints nothing: frames with 12, 15, 15 and 18 calls are
            // listed for 12, 15 and 18. The maximum must be raised after this test, not before it.
            if (_o.batches && s.drawCalls > _mostDrawCalls) {
                std::fprintf(stderr, "the busiest frame so far, frame %d:\n", i);
                _reference->print();
            }
            _mostDrawCalls = std::max(_mostDrawCalls, s.drawCalls);
            // Read before the reference frame is drawn, so the picture is the game's, and between
            // the two timed spans, so the readback counts in neither.
            if (i + 1 == _o.frames && !_o.screenshot.empty()) {
                if (auto pixels = _window->readPixels()) {
                    pixels->savePNG(_o.screenshot);
                }
            }
            start = now();
            // Replays the batches just recorded. Pairing the two frames back to back exposes both
            // to much the same load on the machine.
            _reference->draw(int(drawable.width), int(drawable.height),
                             engine::Director::getInstance()->getWinSize());
            glFinish();
            s.reference = now() - start;
            _samples.push_back(s);
        }
        return true;
    }

    void report() const {
        // The maxima below dereference the result of max_element, which must not be done for an
        // empty list.
        if (_samples.empty()) {
            return;
        }
        const auto game = column<double>(_samples, [](const Sample& s) { return s.game; });
        const auto ref = column<double>(_samples, [](const Sample& s) { return s.reference; });
        // The ratio is taken within each pair before the median. Game times 2, 4, 9 against
        // references 1, 4, 3 give ratios 2, 1, 3 and the median 2, whereas the medians alone would
        // give 4/3.
        const auto ratio =
            column<double>(_samples, [](const Sample& s) { return s.game / s.reference; });
        const auto draws = column<int>(_samples, [](const Sample& s) { return s.drawCalls; });
        const auto quads = column<int>(_samples, [](const Sample& s) { return s.quads; });
        engine::Renderer& renderer = engine::SceneManager::getInstance()->getRenderer();
        const double mb = 1024.0 * 1024.0;
        // Read after the last frame, so the peak covers loading, warm-up and measuring.
        const long peak = ownPeak();
        const long bare = _bareWindowPeak;
        const double g = median(game), r = median(ref);
        std::printf("scene %s at %dx%d on %s: %zu frames, each paired with its reference\n",
                    _o.scene.c_str(), _o.width, _o.height,
                    reinterpret_cast<const char*>(glGetString(GL_RENDERER)), _samples.size());
        std::printf("  busy ms/frame     game %.2f (max %.2f)   reference %.2f (max %.2f)\n", g,
                    *std::max_element(game.begin(), game.end()), r,
                    *std::max_element(ref.begin(), ref.end()));
        // The rate that the busy time alone would allow, not a measured one: a median of 20 ms
        // prints as 50.0.
        std::printf("  fps               game %.1f   reference %.1f\n", 1000.0 / g, 1000.0 / r);
        std::printf("  ratio game/ref    %.2f (median of the pairs)\n", median(ratio));
        std::printf("  draw calls        median %d, max %d; quads median %d\n", median(draws),
                    *std::max_element(draws.begin(), draws.end()), median(quads));
        const auto covered = column<int>(_samples, [](const Sample& s) { return s.covered; });
        const auto redrawn = column<int>(_samples, [](const Sample& s) { return s.redrawn; });
        std::printf("  under a cover     %d frames, drawn anew in %d of them\n",
                    int(std::count(covered.begin(), covered.end(), 1)),
                    int(std::count(redrawn.begin(), redrawn.end(), 1)));
        std::printf("  texture bytes     %.1f MB resident, %.1f MB uploaded since start\n",
                    double(renderer.getTextureBytesResident()) / mb,
                    double(renderer.getTextureBytesUploadedTotal()) / mb);
        // Both peaks are in kB, hence the division by 1024. Without a figure for the bare window
        // the ratio prints as 0.00 instead of dividing by zero.
        std::printf("  peak memory       %.0f MB; a bare SDL window of this size %.0f MB; "
                    "ratio %.2f\n",
                    double(peak) / 1024.0, double(bare) / 1024.0,
                    bare ? double(peak) / double(bare) : 0.0);
        // Repeats the main figures as key=value pairs on a single line, so a script can pick them
        // out by the leading word.
        std::printf("RESULT scene=%s size=%dx%d ratio=%.3f game_ms=%.2f ref_ms=%.2f fps=%.1f "
                    "draws_median=%d draws_max=%d texture_mb=%.1f peak_mb=%.0f bare_mb=%.0f\n",
                    _o.scene.c_str(), _o.width, _o.height, median(ratio), g, r, 1000.0 / g,
                    median(draws), *std::max_element(draws.begin(), draws.end()),
                    double(renderer.getTextureBytesResident()) / mb, double(peak) / 1024.0,
                    double(bare) / 1024.0);
    }

    Options _o;
    std::unique_ptr<engine::DesktopWindow> _window;
    std::unique_ptr<engine::GLView> _view;
    std::unique_ptr<ReferenceFrame> _reference;
    std::unique_ptr<ScreenShow> _show;
    std::unique_ptr<BattleDriver> _battle;
    std::vector<Sample> _samples;
    // In kB; 0 means that the window process could not be run or failed.
    long _bareWindowPeak = 0;
    int _mostDrawCalls = 0;
};

} // namespace

// Exits with 0 after help or a full measurement, 1 when the setup or the measurement fails, and 2
// for bad arguments. Help is looked for before parsing, so it is shown even beside a bad option.
int main(int argc, char** argv) {
    engine::CommandLine help("gl_frame_bench", argc, argv);
    if (help.asksForHelp()) {
        usage();
        return 0;
    }
    Options options;
    if (!parse(argc, argv, options)) {
        return 2;
    }
    // The Bench is a temporary: its window, view and screens are destroyed at the end of this
    // statement, before the process exits.
    const int code = Bench(options).run();
    // The process ends here: what the screens hold goes with it, as the game's own exit does.
    std::fflush(stdout);
    // _Exit runs no static destructors or exit handlers and need not flush open streams, which is
    // why stdout is flushed by hand first.
    std::_Exit(code);
}
