#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"

namespace engine {
class LabelAtlas;
class ProgressBar;
class Sprite;
class Touch;
} // namespace engine

// What `./run` shows until the game's screens exist: sprites with actions and eases, a
// clipped window, TrueType and digit labels, a bar, and a basket that follows the mouse and
// catches a fruit (with a sound) at every tap.
class Showcase : public engine::Scene {
public:
    static engine::RefPtr<Showcase> create();
    Showcase();

    engine::Sprite* getBasket() const { return _basket; }
    int getScore() const { return _score; }

    static constexpr const char* kTapSound = "images/showcase/tap.wav";

protected:
    ~Showcase() override = default;

private:
    void addTitle();
    void addFruits();
    void addWindow();
    void addCounters();
    void addBasket();
    bool onTouchBegan(engine::Touch* touch);
    void onTouchMoved(engine::Touch* touch);
    void onTouchEnded(engine::Touch* touch);
    void dropFruit(float x);
    void addScore(int points);

    engine::Sprite* _basket = nullptr;         // Child of the scene.
    engine::LabelAtlas* _scoreLabel = nullptr; // Child of the scene.
    engine::ProgressBar* _bar = nullptr;       // Child of the scene.
    int _score = 0;
    int _drops = 0;
};
