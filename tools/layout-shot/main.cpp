// Draws layouts of publish/ui the way the game shows them, in a window of a chosen aspect
// ratio, and saves a screenshot; with --check it also lists every visible widget that falls
// outside the window and fails if there is one. Several layouts are drawn over each other in
// the order given (a battle screen is Fight.json, Tools.json and Options.json).
#include "LayoutFit.h"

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
#include <cstring>
#include <string>
#include <vector>

namespace {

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

void usage(FILE* to) {
    std::fprintf(
        to, "Usage: layout-shot [options] OUT.png LAYOUT.json...\n"
            "  --size WxH        window pixels (360x640 is 9:16, 360x780 9:19.5, 480x640 3:4)\n"
            "  --publish DIR     the resource folder (publish)\n"
            "  --background PIC  a picture stretched over the window behind the layouts\n"
            "  --play NAME       play this layout animation where a layout has it\n"
            "  --seconds S       frame time to run before the shot (3)\n"
            "  --check           fail when a visible widget falls outside the window or\n"
            "                    nothing at all was drawn\n");
}

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        bool more = i + 1 < argc;
        if (a == "--size" && more) {
            if (std::sscanf(argv[++i], "%dx%d", &o.width, &o.height) != 2 || o.width <= 0 ||
                o.height <= 0) {
                return false;
            }
        } else if (a == "--publish" && more) {
            o.publish = argv[++i];
        } else if (a == "--background" && more) {
            o.background = argv[++i];
        } else if (a == "--play" && more) {
            o.play = argv[++i];
        } else if (a == "--seconds" && more) {
            o.seconds = float(std::atof(argv[++i]));
        } else if (a == "--check") {
            o.check = true;
        } else if (a == "--each") {
            o.each = true;
        } else if (a == "--under" && more) {
            std::string list = argv[++i];
            for (size_t start = 0; start <= list.size();) {
                size_t comma = list.find(',', start);
                std::string name =
                    list.substr(start, comma == std::string::npos ? comma : comma - start);
                if (!name.empty()) {
                    o.under.push_back(name);
                }
                if (comma == std::string::npos) {
                    break;
                }
                start = comma + 1;
            }
        } else if (a.rfind("--", 0) == 0) {
            return false;
        } else if (o.out.empty()) {
            o.out = a;
        } else {
            o.layouts.push_back(a);
        }
    }
    return !o.out.empty() && !o.layouts.empty();
}

// A screenshot of one colour: the layouts drew nothing over the clear colour or backdrop.
bool isBlank(const engine::Image& image) {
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

void addBackground(engine::Scene& scene, const std::string& picture, const engine::Size& draw) {
    auto back = picture.empty() ? nullptr : engine::Sprite::create(picture);
    if (back) {
        back->setPosition(draw.width / 2, draw.height / 2);
        back->setScale(draw.width / back->getContentSize().width,
                       draw.height / back->getContentSize().height);
        scene.addChild(back.get(), -2);
    }
}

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
    engine::Size draw = engine::Director::getInstance()->getWinSize();
    auto scene = engine::Scene::create();
    engine::SceneManager::getInstance()->replaceScene(scene);
    addBackground(*scene, o.background, draw);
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
    int frames = int(o.seconds * 60.0f + 0.5f);
    for (int i = 0; i < frames; ++i) {
        engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
    }
    int failures = 0;
    for (size_t i = 0; o.check && i < roots.size(); ++i) {
        failures += reportOutside(layouts[i], *roots[i], draw);
    }
    engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
    auto pixels = window.readPixels();
    window.swap();
    if (!pixels || !pixels->savePNG(out)) {
        std::printf("cannot write %s\n", out.c_str());
        return 1;
    }
    if (o.check && isBlank(*pixels)) {
        std::printf("%s: nothing was drawn\n", out.c_str());
        ++failures;
    }
    return failures;
}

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
            screen.erase(std::remove(screen.begin(), screen.end(), file), screen.end());
            screen.push_back(file);
            std::string base = file.substr(0, file.rfind('.'));
            failures += drawScreen(*window, o, screen, o.out + "/" + base + ".png");
        }
    }
    return failures ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    if (argc > 1 && (!std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h"))) {
        usage(stdout);
        return 0;
    }
    if (!parse(argc, argv, o)) {
        usage(stderr);
        return 2;
    }
    int code = shoot(o);
    engine::Director::destroyInstance();
    return code;
}
