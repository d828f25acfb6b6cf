// Frame cost of 500 sprites, 100 of them running actions, through the null back end and
// through OpenGL ES 2 (needs a display: run under xvfb-run, or with SDL_VIDEODRIVER=offscreen).
// Counters: draw calls and quads per frame; the time per iteration is one whole frame.
#include "engine/action/ActionEase.h"
#include "engine/action/MoveBy.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/RotateBy.h"
#include "engine/action/Sequence.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Director.h"
#include "engine/platform/desktop/DesktopWindow.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace engine;

namespace {

RefPtr<Texture2D> picture(uint32_t rgba) {
    return Texture2D::create(Image::filled(64, 64, rgba));
}

// 500 sprites; `pictures` different textures, each picture's sprites grouped by z-order (as a
// layer of one kind of piece would be) unless `interleave` mixes them.
void buildScene(int pictures, bool interleave) {
    std::vector<RefPtr<Texture2D>> textures;
    const uint32_t colours[] = {0xff0000ff, 0x00ff00ff, 0x0000ffff, 0xffff00ff};
    for (int i = 0; i < pictures; ++i) {
        textures.push_back(picture(colours[i % 4]));
    }
    auto scene = Scene::create();
    for (int i = 0; i < 500; ++i) {
        int which = i % pictures;
        auto sprite = Sprite::createWithTexture(textures[size_t(which)]);
        sprite->setPosition(float(i % 25) * 28 + 20, float(i / 25) * 60 + 40);
        scene->addChild(sprite, interleave ? 0 : which);
        if (i % 5 == 0) {
            sprite->runAction(RepeatForever::create(
                Sequence::create(ActionEase::easeInOut(MoveBy::create(0.5f, Vec2(20, 0)), 2.0f),
                                 MoveBy::create(0.5f, Vec2(-20, 0)))));
            sprite->runAction(RepeatForever::create(RotateBy::create(1.0f, 90)));
        }
    }
    SceneManager::getInstance()->runWithScene(scene);
}

void runFrames(benchmark::State& state, DesktopWindow* window) {
    Director* director = Director::getInstance();
    director->mainLoop(1.0f / 60); // Uploads and first sorts stay out of the measurement.
    FrameStats stats;
    for (auto _ : state) {
        director->mainLoop(1.0f / 60);
        if (window) {
            window->swap();
        }
        stats = SceneManager::getInstance()->getRenderer().getLastFrameStats();
    }
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["quads"] = stats.quads;
}

void teardown() {
    PoolManager::getInstance().getCurrentPool().clear();
    Director::destroyInstance();
}

void BM_Frame_Null(benchmark::State& state) {
    buildScene(int(state.range(0)), state.range(1) != 0);
    runFrames(state, nullptr);
    teardown();
}

void BM_Frame_GL(benchmark::State& state) {
    Director::getInstance()->setDesignResolutionSize(Size(720, 1280));
    std::unique_ptr<DesktopWindow> window = DesktopWindow::create("bench", 720, 1280, false);
    if (!window) {
        state.SkipWithError("no OpenGL ES window (run under xvfb-run)");
        teardown();
        return;
    }
    buildScene(int(state.range(0)), state.range(1) != 0);
    runFrames(state, window.get());
    window.reset();
    teardown();
}

} // namespace

// Arguments: number of pictures, interleaved (1) or grouped (0).
BENCHMARK(BM_Frame_Null)->Args({1, 0})->Args({4, 0})->Args({4, 1})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame_GL)->Args({1, 0})->Args({4, 0})->Args({4, 1})->Unit(benchmark::kMicrosecond);
