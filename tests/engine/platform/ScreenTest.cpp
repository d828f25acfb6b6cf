// Renders a known scene through OpenGL ES 2 in a real window (Xvfb in the test command) and
// checks the pixels: sprites where they must be, clipped content only inside its stencil,
// an inverted shade everywhere but its hole, and a label's ink.
#include "engine/base/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/platform/Application.h"
#include "engine/platform/GLView.h"
#include "engine/platform/desktop/DesktopShell.h"
#include "engine/platform/desktop/DesktopWindow.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerKeyboard.h"
#include "engine/scene/EventListenerTouchOneByOne.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Touch.h"
#include "support/ScreenFixture.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

using namespace engine;

namespace {

RefPtr<Texture2D> solid(int w, int h, uint32_t rgba) {
    return Texture2D::create(Image::filled(w, h, rgba));
}

// A disc picture: opaque inside the radius, transparent outside.
RefPtr<Texture2D> disc(int size, uint32_t rgba) {
    Image image(size, size);
    float r = float(size) / 2;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float dx = float(x) + 0.5f - r, dy = float(y) + 0.5f - r;
            image.setPixel(x, y, dx * dx + dy * dy <= r * r ? rgba : 0);
        }
    }
    return Texture2D::create(std::move(image));
}

class ScreenTest : public testing_support::ScreenFixture {
protected:
    void SetUp() override {
        openWindow("screen test");
        ASSERT_EQ(window->getDrawableSize(), Size(360, 640));
    }
};

TEST_F(ScreenTest, SpritesLayersClipsAndLabelsLandOnTheirPixels) {
    ASSERT_TRUE(window->hasStencil());
    FileUtils::getInstance()->setSearchPaths({testing_support::sourceDir() + "/publish"});
    scene->addChild(LayerColor::create({0, 0, 255, 255}), -1);

    auto red = Sprite::createWithTexture(solid(100, 100, 0xff0000ff));
    red->setPosition(150, 150);
    scene->addChild(red);

    // Green content 400 wide, clipped by a 200 x 200 stencil square centred on it.
    auto stencil = LayerColor::create({255, 255, 255, 255}, 200, 200);
    stencil->setPosition(-100, -100);
    auto clip = ClippingNode::create(stencil);
    clip->setPosition(500, 500);
    auto green = Sprite::createWithTexture(solid(400, 400, 0x00ff00ff));
    clip->addChild(green);
    scene->addChild(clip);

    // An inverted shade with a disc-shaped hole (alpha threshold): black at alpha 150
    // everywhere in its 300 x 300 box except inside the disc.
    auto hole = Sprite::createWithTexture(disc(100, 0xffffffff));
    hole->setPosition(150, 150);
    auto shade = ClippingNode::create(hole);
    shade->setInverted(true);
    shade->setAlphaThreshold(0.05f);
    shade->setPosition(0, 800);
    shade->addChild(LayerColor::create({0, 0, 0, 150}, 300, 300));
    scene->addChild(shade);

    // Nested: a square clip holding an inverted disc clip of a full-screen red layer. Red shows
    // inside the square but not in the disc's hole, and nowhere outside the square.
    auto square = LayerColor::create({255, 255, 255, 255}, 200, 200);
    auto outer = ClippingNode::create(square);
    outer->setPosition(100, 300);
    auto disc2 = Sprite::createWithTexture(disc(100, 0xffffffff));
    disc2->setPosition(100, 100);
    auto inner = ClippingNode::create(disc2);
    inner->setInverted(true);
    inner->setAlphaThreshold(0.05f);
    auto flood = LayerColor::create({255, 0, 0, 255});
    flood->setPosition(-100, -300);
    inner->addChild(flood);
    outer->addChild(inner);
    scene->addChild(outer);

    auto label = Label::create("88", "Verdana-Bold", 120);
    label->setColor({255, 255, 0});
    label->setPosition(560, 1150);
    scene->addChild(label);

    Image image = render();
    ASSERT_FALSE(image.empty());
    EXPECT_EQ(at(image, 150, 150), 0xff0000u); // The red sprite.
    EXPECT_EQ(at(image, 250, 150), 0x0000ffu); // Background beside it.
    EXPECT_EQ(at(image, 500, 500), 0x00ff00u); // Clipped content inside the stencil.
    EXPECT_EQ(at(image, 590, 590), 0x00ff00u);
    EXPECT_EQ(at(image, 350, 500), 0x0000ffu); // Content outside the stencil is cut.
    EXPECT_EQ(at(image, 650, 650), 0x0000ffu);
    EXPECT_EQ(at(image, 150, 950), 0x0000ffu); // The shade's hole (disc centre).
    uint32_t shaded = at(image, 20, 820);      // The shade's corner, outside the disc.
    EXPECT_EQ(shaded & 0xffff00u, 0u);
    EXPECT_NEAR(double(shaded & 0xff), 255.0 * (1 - 150.0 / 255), 3.0);
    EXPECT_EQ(at(image, 350, 950), 0x0000ffu); // Right of the shade's box.

    EXPECT_EQ(at(image, 120, 320), 0xff0000u); // Inside the square, outside the hole.
    EXPECT_EQ(at(image, 280, 480), 0xff0000u);
    EXPECT_EQ(at(image, 200, 400), 0x0000ffu); // The hole.
    EXPECT_EQ(at(image, 320, 400), 0x0000ffu); // Outside the square.
    EXPECT_EQ(at(image, 200, 520), 0x0000ffu);

    int ink = 0;
    for (float x = 440; x < 680; x += 2) {
        for (float y = 1090; y < 1210; y += 2) {
            ink += at(image, x, y) == 0xffff00u ? 1 : 0;
        }
    }
    EXPECT_GT(ink, 200) << "the label's yellow glyphs are missing";
}

TEST_F(ScreenTest, FiveHundredSpritesOfOnePictureAreOneDrawCall) {
    auto texture = solid(8, 8, 0xffffffff);
    for (int i = 0; i < 500; ++i) {
        auto sprite = Sprite::createWithTexture(texture);
        sprite->setPosition(float(i % 25) * 28 + 10, float(i / 25) * 60 + 10);
        scene->addChild(sprite);
    }
    Image image = render();
    EXPECT_EQ(SceneManager::getInstance()->getRenderer().getLastFrameStats().drawCalls, 1);
    EXPECT_EQ(at(image, 10, 10), 0xffffffu);
}

// The play command: the program opens its window, runs frames and writes what it showed: the
// game's launch starts on the white of the logos, the showcase on its own background.
TEST(PlayCommandTest, OpensTheWindowAndWritesAScreenshot) {
    const char* app = std::getenv("ORCHARD_APP");
    if (!app) {
        GTEST_SKIP() << "ORCHARD_APP is not set (run through CTest)";
    }
    struct Case {
        const char* flags;
        uint32_t corner;
    };
    for (Case c : {Case{"", 0xffffffu}, Case{"--showcase", 0x183c52u}}) {
        testing_support::TempDir dir;
        std::string shot = dir.file("shot.png");
        // The game keeps its save in the data folder: a scratch one here.
        std::string command = "XDG_DATA_HOME=" + dir.path() + " " + std::string(app) + " " +
                              c.flags + " --frames 30 --size 360x640 --screenshot " + shot +
                              " --resources " + testing_support::sourceDir() + " 2>/dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0) << c.flags;
        std::optional<std::string> bytes = FileUtils::readFile(shot);
        ASSERT_TRUE(bytes.has_value());
        std::optional<Image> image = Image::decode(*bytes, shot);
        ASSERT_TRUE(image.has_value());
        EXPECT_EQ(image->getWidth(), 360);
        EXPECT_EQ(image->getHeight(), 640);
        EXPECT_EQ(image->getPixel(2, 2) >> 8, c.corner) << c.flags;
    }
}

// The shell's input: events as SDL delivers them become touches (mouse), the back key
// (Android's AC Back), Escape, and background and foreground (minimise, restore).
class InputProbe : public Application {
public:
    bool applicationDidFinishLaunching() override {
        GLView::getCurrent()->setDesignResolutionSize(720, 1280, ResolutionPolicy::EXACT_FIT);
        SceneManager::getInstance()->runWithScene(Scene::create());
        auto touch = EventListenerTouchOneByOne::create();
        touch->onTouchBegan = [this](Touch* t) {
            seen.push_back({'B', t->getLocation()});
            return true;
        };
        touch->onTouchMoved = [this](Touch* t) { seen.push_back({'M', t->getLocation()}); };
        touch->onTouchEnded = [this](Touch* t) { seen.push_back({'E', t->getLocation()}); };
        EventDispatcher::getInstance()->addEventListenerWithFixedPriority(touch, -1);
        auto keys = EventListenerKeyboard::create();
        keys->onKeyReleased = [this](KeyCode key) {
            backReleased += key == KeyCode::BACK;
            escapeReleased += key == KeyCode::ESCAPE;
        };
        EventDispatcher::getInstance()->addEventListenerWithFixedPriority(keys, -1);
        push(mouse(SDL_MOUSEBUTTONDOWN, 36, 64));
        push(motion(72, 64));
        push(mouse(SDL_MOUSEBUTTONUP, 72, 64));
        push(key(SDL_KEYDOWN, SDLK_ESCAPE));
        push(key(SDL_KEYUP, SDLK_ESCAPE));
        push(key(SDL_KEYDOWN, SDLK_AC_BACK));
        push(key(SDL_KEYUP, SDLK_AC_BACK));
        push(window(SDL_WINDOWEVENT_MINIMIZED));
        push(window(SDL_WINDOWEVENT_RESTORED));
        return true;
    }
    void applicationDidEnterBackground() override { log += "b"; }
    void applicationWillEnterForeground() override { log += "f"; }

    std::vector<std::pair<char, Vec2>> seen;
    int backReleased = 0;
    int escapeReleased = 0;
    std::string log;

private:
    static void push(SDL_Event event) { SDL_PushEvent(&event); }
    static SDL_Event mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    static SDL_Event motion(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        return e;
    }
    static SDL_Event key(Uint32 type, SDL_Keycode code) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = code;
        return e;
    }
    static SDL_Event window(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }
};

TEST(DesktopShellTest, MouseIsOneTouchKeysAreBackAndEscapeMinimiseIsBackground) {
    const char* args[] = {"orchard", "--frames", "10", "--size", "360x640"};
    InputProbe probe;
    DesktopShell shell(ShellOptions::parse(5, args));
    ASSERT_EQ(shell.run(probe), 0);
    ASSERT_EQ(probe.seen.size(), 3u);
    EXPECT_EQ(probe.seen[0].first, 'B');
    EXPECT_EQ(probe.seen[0].second, Vec2(72, 1152)); // Window pixels to design units, y up.
    EXPECT_EQ(probe.seen[1].first, 'M');
    EXPECT_EQ(probe.seen[1].second, Vec2(144, 1152));
    EXPECT_EQ(probe.seen[2].first, 'E');
    EXPECT_EQ(probe.backReleased, 1);
    EXPECT_EQ(probe.escapeReleased, 1);
    EXPECT_EQ(probe.log, "bf");
}

} // namespace
