/*
 * Keeps a stack of scenes and, apart from it, the scene now running. Replacing, pushing and
 * popping change only the stack; the end-of-frame hook then compares its top with the running
 * scene and makes the switch, so a scene is not taken off the stage in the middle of its own
 * frame. Whoever removes a scene for good also owes it a cleanup.
 */
#include "engine/scene/SceneManager.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/EventDispatcher.h"

#include <algorithm>

namespace engine {

namespace {
SceneManager* s_scenes = nullptr;
} // namespace

SceneManager* SceneManager::getInstance() {
    if (!s_scenes) {
        s_scenes = new SceneManager;
        // Registered together with each new instance, so the shutdown destroys whichever one
        // exists then.
        Director::getInstance()->addShutdownHook([] { SceneManager::destroyInstance(); });
    }
    return s_scenes;
}

SceneManager* SceneManager::getInstanceIfAny() {
    return s_scenes;
}

void SceneManager::destroyInstance() {
    SceneManager* scenes = s_scenes;
    if (!scenes) {
        return;
    }
    delete scenes;
    // Cleared only after the delete, so a scene that asks for the manager in its onExit gets this
    // one and does not create a second.
    s_scenes = nullptr;
}

SceneManager::SceneManager() {
    Director* director = Director::getInstance();
    director->setInputHook([] { EventDispatcher::getInstance()->dispatchPendingInput(); });
    director->setDrawHook([this] { drawScene(); });
    director->setEndOfFrameHook([this] { applyPendingSceneChange(); });
}

SceneManager::~SceneManager() {
    Director* director = Director::getInstance();
    // The draw and end-of-frame hooks capture this, so they must be gone before the object is.
    director->setInputHook(nullptr);
    director->setDrawHook(nullptr);
    director->setEndOfFrameHook(nullptr);
    if (_running) {
        RefPtr<Scene> running = std::move(_running);
        running->onExit();
        running->cleanup();
    }
    for (auto& scene : _stack) {
        scene->cleanup();
    }
    _stack.clear();
    if (Renderer::getCurrent() == _renderer.get()) {
        Renderer::setCurrent(nullptr);
    }
}

void SceneManager::runWithScene(Scene* scene) {
    if (!scene) {
        return;
    }
    // The stack can hold a scene while nothing runs yet, after a push or replace on an empty stack
    // that still waits for the end of the frame.
    if (_running || !_stack.empty()) {
        replaceScene(scene);
        return;
    }
    _stack.emplace_back(scene);
    _running = scene;
    _running->onEnter();
}

void SceneManager::replaceScene(Scene* scene) {
    if (!scene) {
        return;
    }
    if (_stack.empty()) {
        _stack.emplace_back(scene);
        return;
    }
    RefPtr<Scene> replaced = _stack.back();
    _stack.back() = scene;
    // A scene that is still running is left to applyPendingSceneChange, which calls onExit before
    // cleanup. One that also sits elsewhere in the stack is still needed.
    if (replaced != _running && std::find(_stack.begin(), _stack.end(), replaced) == _stack.end()) {
        replaced->cleanup();
    }
}

void SceneManager::pushScene(Scene* scene) {
    if (scene) {
        _stack.emplace_back(scene);
    }
}

void SceneManager::popScene() {
    // The bottom scene cannot be popped, so popping never leaves the stack empty.
    if (_stack.size() <= 1) {
        ORCHARD_LOGW("scene", "popScene with %zu scenes on the stack ignored", _stack.size());
        return;
    }
    RefPtr<Scene> popped = _stack.back();
    _stack.pop_back();
    if (popped != _running) {
        popped->cleanup();
    }
}

void SceneManager::popToRootScene() {
    while (_stack.size() > 1) {
        popScene();
    }
}

void SceneManager::setRenderer(std::unique_ptr<Renderer> renderer) {
    // Must come before the old renderer is destroyed below, or the current pointer would dangle. A
    // current renderer that is not ours is left alone.
    if (Renderer::getCurrent() == _renderer.get()) {
        Renderer::setCurrent(nullptr);
    }
    _renderer = std::move(renderer);
    if (_renderer) {
        Renderer::setCurrent(_renderer.get());
    }
}

Renderer& SceneManager::getRenderer() {
    if (!_renderer) {
        setRenderer(std::make_unique<NullRenderer>());
    }
    return *_renderer;
}

void SceneManager::drawScene() {
    Renderer& renderer = getRenderer();
    renderer.beginFrame(Director::getInstance()->getWinSize(), _clearColor);
    if (_running) {
        _running->visit(renderer, AffineTransform::identity(), DisplayState{});
    }
    renderer.endFrame();
}

void SceneManager::applyPendingSceneChange() {
    Scene* top = _stack.empty() ? nullptr : _stack.back().get();
    // Changes within a frame that cancel out do nothing here: pushing B and popping it again
    // leaves the running scene on top.
    if (top == _running.get()) {
        return;
    }
    // Done while the old scene is still on the stage, before its onExit. A dispatcher is not
    // created just for this.
    if (EventDispatcher* dispatcher = EventDispatcher::getInstanceIfAny()) {
        dispatcher->cancelAllTouches();
    }
    RefPtr<Scene> old = std::move(_running);
    if (old) {
        old->onExit();
        // A scene covered by a push is still in the stack and only exits; a replaced or popped one
        // is cleaned up too.
        if (std::find(_stack.begin(), _stack.end(), old) == _stack.end()) {
            old->cleanup();
        }
    }
    _running = top;
    if (_running) {
        _running->onEnter();
    }
}

} // namespace engine
