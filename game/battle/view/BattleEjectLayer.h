#pragma once

#include "engine/scene/Layer.h"
#include "game/core/EventObserver.h"

#include <string>

class BattleComboChangeEvent;
class BattleStateChangeEvent;
class BattleWaitMoveEvent;
class CountDownEvent;
class PauseEvent;

// Full-screen banners over the board: the combo word at the end of a turn, the harvest-time
// banner (the battle waits for it), and the start and resume count-downs.
class BattleEjectLayer : public engine::Layer, public Event_NS::EventObserver {
public:
    static constexpr const char* kComboLayout = "ComboWord.json";

    static engine::RefPtr<BattleEjectLayer> create();
    BattleEjectLayer();

    // Lets play begin, if it has not yet.
    void startGame();
    // Lets the paused clock run again.
    void pauseGame();
    int getComboCounter() const { return _combo; }

    struct ComboWord {
        const char* animation;
        const char* sound;
    };
    // The word for a turn of n waves (counter n), or none below 3.
    static const ComboWord* comboWordFor(int n);

protected:
    ~BattleEjectLayer() override;

private:
    void build();
    void onWaitMove(BattleWaitMoveEvent* event);
    void onComboChange(BattleComboChangeEvent* event);
    void onCountDown(CountDownEvent* event);
    void onPause(PauseEvent* event);
    void onStateChange(BattleStateChangeEvent* event);

    int _combo = 1;
};
