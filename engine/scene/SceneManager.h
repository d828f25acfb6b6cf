#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

#include <memory>
#include <vector>

namespace engine {

// The scene stack and the running scene, and the frame's input and drawing: it installs the
// Director's hooks (input: the EventDispatcher's queued input; draw: the running scene through
// the renderer; end of frame: scene changes). Scene changes asked for during a frame happen
// at its end: the old scene leaves the stage (onExit), the new top enters it (onEnter). A
// scene covered by a pushed one leaves the stage and comes back when it is uncovered.
// Without a renderer of its own it draws through a null renderer (headless).
class SceneManager {
public:
    static SceneManager* getInstance();
    static SceneManager* getInstanceIfAny();
    static void destroyInstance();

    Scene* getRunningScene() const { return _running.get(); }
    // Starts at once when nothing runs; otherwise the same as replaceScene.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    // Back to the bottom scene of the stack.
    void popToRootScene();
    size_t getSceneCount() const { return _stack.size(); }

    // Passing null returns to the null renderer. The renderer becomes Renderer::getCurrent().
    void setRenderer(std::unique_ptr<Renderer> renderer);
    Renderer& getRenderer();
    void setClearColor(const Color4F& color) { _clearColor = color; }

    void drawScene();
    // Applies the scene change asked for during the frame (the end-of-frame hook).
    void applyPendingSceneChange();

private:
    SceneManager();
    ~SceneManager();

    std::vector<RefPtr<Scene>> _stack;
    RefPtr<Scene> _running;
    std::unique_ptr<Renderer> _renderer;
    Color4F _clearColor{0, 0, 0, 1};
};

} // namespace engine
