#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"

#include <string>

namespace engine {
class Armature;
class Scene;
} // namespace engine

// The story for a new player: the figure "story" of "animation/story.ExportJson" plays act1 to
// act5; after each of the first four it plays its wait movement until the player taps. The end
// of act5 lets AnimationFinishEvent happen. Taps while an act plays do nothing.
class CGAnimationScene : public engine::Layer {
public:
    static constexpr const char* kStoryFile = "animation/story.ExportJson";
    static constexpr const char* kStoryArmature = "story";
    static constexpr int kLastWaitingAct = 4;

    // The scene's name, for whoever looks for it on the stage.
    static constexpr const char* kSceneName = "story";
    static engine::RefPtr<engine::Scene> scene();
    static engine::RefPtr<CGAnimationScene> create();
    CGAnimationScene();

    void onEnter() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    int getAct() const { return _act; }
    bool getIsTouchAccepted() const { return _touchAccepted; }

private:
    void onMovementComplete(const std::string& name);
    void playAct();

    engine::Armature* _story = nullptr; // A child of the layer.
    int _act = 1;
    bool _touchAccepted = false;
};
