// Draws layouts of publish/ui the way the game shows them, in a window of a chosen aspect
// ratio, and saves a screenshot; with --check it also lists every visible widget that falls
// outside the window and fails if there is one. Several layouts are drawn over each other in
// the order given (a battle screen is Fight.json, Tools.json and Options.json).
#include "LayoutFit.h"

#include "engine/base/CommandLine.h"
#include "engine/base/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/platform/desktop/DesktopWindow.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LayoutAnimationSet.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The defaults hold for flags that are not given. With each set, out names a folder instead of a
// PNG, and under is read only in that mode.
struct Options {
    int width = 360;
    int height = 640;
    std::string publish = "publish";
    std::string background;
    std::string play;
    float seconds = 3.0f;
    bool check = false;
    bool each = false;
    std::vector<std::string> under;
    std::string out;
    std::vector<std::string> layouts;
};

constexpr const char* kUsage =
    "Usage: layout-shot [options] OUT.png LAYOUT.json...\n"
    "  --size WxH        window pixels (360x640 is 9:16, 360x780 9:19.5, 480x640 3:4)\n"
    "  --publish DIR     the resource folder (publish)\n"
    "  --background PIC  a picture stretched over the window behind the layouts\n"
    "  --play NAMES      play the first of these layout animations (a comma list) that a\n"
    "                    layout has\n"
    "  --seconds S       frame time to run before the shot (3)\n"
    "  --check           fail when a visible widget falls outside the window or\n"
    "                    nothing at all was drawn\n"
    "  --each            one screen per layout: OUT is a folder, OUT/NAME.png each\n"
    "  --under LIST      with --each: the layouts (a comma list) drawn under each one\n"
    "  --help            this text\n"
    "Needs a display or SDL_VIDEODRIVER=offscreen.\n"
    "example: layout-shot --size 360x780 --check /tmp/fight.png Fight.json Tools.json "
    "Options.json\n"
    "exit codes: 0 drawn (and fits), 1 a layout does not build or fit, or no PNG written,\n"
    "            2 wrong usage\n";

// Empty pieces are dropped, so "a,,b" gives a and b, and an empty list gives no names. When no
// comma is left, npos goes to substr as the count and takes the rest of the text.
std::vector<std::string> commaList(const std::string& list) {
    std::vector<std::string> names;
    for (size_t start = 0; start <= list.size();) {
        size_t comma = list.find(',', start);
        std::string name = list.substr(start, comma == std::string::npos ? comma : comma - start);
        if (!name.empty()) {
            names.push_back(name);
        }
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    return names;
}

// Handles one flag and takes its value, if it has one, from the line. False means the flag or its
// value was refused; main then prints the line's error.
bool readFlag(engine::CommandLine& line, const std::string& a, Options& o) {
    if (a == "--size") {
        return line.size(a, 16, 8192, o.width, o.height);
    }
    if (a == "--publish") {
        return line.folder(a, o.publish);
    }
    if (a == "--background") {
        return line.text(a, o.background);
    }
    if (a == "--play") {
        return line.text(a, o.play);
    }
    if (a == "--seconds") {
        return line.number(a, 0.0f, 600.0f, o.seconds);
    }
    if (a == "--check" || a == "--each") {
        (a == "--check" ? o.check : o.each) = true;
        return true;
    }
    std::string list;
    if (a == "--under") {
        // The comma operator turns the assignment into true, and the && keeps it from running when
        // the value could not be read.
        return line.text(a, list) && (o.under = commaList(list), true);
    }
    return line.unknown(a);
}

// Flags may stand anywhere among the names. The first argument without a leading dash becomes the
// output and the later ones are layouts, in drawing order.
bool parse(engine::CommandLine& line, Options& o) {
    while (!line.atEnd()) {
        const std::string a = line.next();
        if (a.rfind("-", 0) == 0) {
            if (!readFlag(line, a, o)) {
                return false;
            }
        } else if (o.out.empty()) {
            o.out = a;
        } else {
            o.layouts.push_back(a);
        }
    }
    return !o.out.empty() && !o.layouts.empty() ? true
                                                : line.fail("wants OUT.png and a LAYOUT.json");
}

// A screenshot of one colour: the layouts drew nothing over the clear colour or backdrop.
bool isBlank(const engine::Image& image) {
    // Compares a grid of every third pixel in both directions with the top corner pixel; a 360x640
    // shot takes 120 x 214 samples. The first differing sample ends the search.
    uint32_t first = image.getPixel(0, 0);
    for (int y = 0; y < image.getHeight(); y += 3) {
        for (int x = 0; x < image.getWidth(); x += 3) {
            if (image.getPixel(x, y) != first) {
                return false;
            }
        }
    }
    return true;
}

// The first of the comma-separated animation names that the layout has.
std::string animationFor(engine::Widget& root, const std::string& names) {
    size_t start = 0;
    while (start <= names.size()) {
        size_t comma = names.find(',', start);
        std::string name = names.substr(start, comma == std::string::npos ? comma : comma - start);
        // The order of the list decides, not the order in the layout: with "intro,idle" a layout
        // that has both plays intro. An empty result means there is nothing to play.
        if (!name.empty() && root.getLayoutAnimations()->has(name)) {
            return name;
        }
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    return "";
}

// Width and height are scaled apart, so the picture fills the drawing area whatever its own shape:
// 360x320 on 720x1280 is scaled by 2 and 4. The order of -2 puts it behind the layouts. Without a
// sprite the scene stays as it is.
void addBackground(engine::Scene& scene, const std::string& picture, const engine::Size& draw) {
    auto back = picture.empty() ? nullptr : engine::Sprite::create(picture);
    if (back) {
        back->setPosition(draw.width / 2, draw.height / 2);
        back->setScale(draw.width / back->getContentSize().width,
                       draw.height / back->getContentSize().height);
        scene.addChild(back.get(), -2);
    }
}

// Positions and sizes are in drawing units, not window pixels, because draw comes from the
// Director's design size. Returns the number of widgets reported, which the caller adds to its
// failures.
int reportOutside(const std::string& file, engine::Widget& root, const engine::Size& draw) {
    int failures = 0;
    for (const auto& p : layout_fit::outside(layout_fit::placeAll(root), draw)) {
        std::printf("%s: %s at %.0f,%.0f %.0fx%.0f leaves the %.0fx%.0f window\n", file.c_str(),
                    p.path.c_str(), p.world.origin.x, p.world.origin.y, p.world.size.width,
                    p.world.size.height, draw.width, draw.height);
        ++failures;
    }
    return failures;
}

// One screen: the layouts over each other in a fresh scene, animated, checked and saved.
int drawScreen(engine::DesktopWindow& window, const Options& o,
               const std::vector<std::string>& layouts, const std::string& out) {
    // This is the size that useWindow has set, so shoot must call that before any screen is drawn.
    engine::Size draw = engine::Director::getInstance()->getWinSize();
    auto scene = engine::Scene::create();
    engine::SceneManager::getInstance()->replaceScene(scene);
    addBackground(*scene, o.background, draw);
    // Keeps the roots for the check after the frames have run. A failed build returns at once, so
    // roots[i] belongs to layouts[i].
    std::vector<engine::RefPtr<engine::Widget>> roots;
    for (const std::string& file : layouts) {
        engine::RefPtr<engine::Widget> root = layout_fit::build(file);
        if (!root) {
            std::printf("%s does not build\n", file.c_str());
            return 1;
        }
        scene->addChild(root.get());
        std::string animation = animationFor(*root, o.play);
        if (!animation.empty()) {
            root->getLayoutAnimations()->play(animation);
        }
        roots.push_back(root);
    }
    // Adding a half rounds to the nearest frame: 3 seconds give 180 frames, 0.01 seconds give 1.
    int frames = int(o.seconds * 60.0f + 0.5f);
    for (int i = 0; i < frames; ++i) {
        engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
    }
    // The check comes after the animation frames, so widgets are measured where the animation has
    // brought them and not where the layout file puts them.
    int failures = 0;
    for (size_t i = 0; o.check && i < roots.size(); ++i) {
        failures += reportOutside(layouts[i], *roots[i], draw);
    }
    // Draws one more frame for the shot, which also means something is drawn when --seconds is 0.
    // The pixels are read before the swap, because OpenGL ES does not promise the back buffer's
    // contents after it.
    engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
    auto pixels = window.readPixels();
    window.swap();
    if (!pixels || !pixels->savePNG(out)) {
        std::printf("cannot write %s\n", out.c_str());
        return 1;
    }
    // Runs after the PNG is saved, so the blank picture is there to look at even though the screen
    // counts as failed.
    if (o.check && isBlank(*pixels)) {
        std::printf("%s: nothing was drawn\n", out.c_str());
        ++failures;
    }
    return failures;
}

// The order matters: the window comes first as the drawing surface, then the search path that
// layouts are found in, then the drawing size that build depends on. The empty first scene gives
// drawScreen something to replace.
int shoot(const Options& o) {
    auto window = engine::DesktopWindow::create("layout-shot", o.width, o.height, false);
    if (!window) {
        std::fprintf(stderr, "layout-shot: no OpenGL ES window (run under xvfb-run)\n");
        return 1;
    }
    engine::FileUtils::getInstance()->setSearchPaths({o.publish});
    layout_fit::useWindow(float(o.width), float(o.height));
    engine::SceneManager::getInstance()->runWithScene(engine::Scene::create());
    int failures = 0;
    if (!o.each) {
        failures = drawScreen(*window, o, o.layouts, o.out);
    } else {
        for (const std::string& file : o.layouts) {
            std::vector<std::string> screen = o.under;
            // A layout that is also in the under list is taken out and added last, so it is drawn
            // once and on top: with A,B under, the screen for A is B, A.
            screen.erase(std::remove(screen.begin(), screen.end(), file), screen.end());
            screen.push_back(file);
            // "Fight.json" becomes "Fight". A name without a dot is kept whole, since rfind then
            // gives npos.
            std::string base = file.substr(0, file.rfind('.'));
            // Adding up the failures lets the remaining layouts be drawn after one has failed; the
            // sum is reduced to exit code 0 or 1 at the end.
            failures += drawScreen(*window, o, screen, o.out + "/" + base + ".png");
        }
    }
    return failures ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    engine::CommandLine line("layout-shot", argc, argv);
    if (line.asksForHelp()) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (!parse(line, o)) {
        std::fprintf(stderr, "%s (see --help)\n", line.error().c_str());
        return 2;
    }
    // The code is kept in a variable so that the Director can be torn down before main returns.
    int code = shoot(o);
    engine::Director::destroyInstance();
    return code;
}
