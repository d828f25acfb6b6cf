#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "game/core/Timer.h"
#include "game/core/TimerDelegate.h"
#include "game/data/SaveDataTarget.h"

#include <vector>

class BuffDelegate;

// A timed effect that keeps running while the game is closed: its clock counts from a saved
// wall-clock start. Save row ("Buff", type) with "startTime" and "duration"; the row exists
// while the buff runs.
class Buff : public engine::Ref, public Timer_NS::TimerDelegate, public SaveDataTarget {
public:
    using Type = int;
    static constexpr Type kUnlimitedEnergy = 1;
    static constexpr const char* kSaveTable = "Buff";

    // [buffType, seconds]; null for an unknown type, a short list or negative seconds.
    static engine::RefPtr<Buff> createBuff(const std::vector<int>& list);
    // An empty buff of the type for decode() to fill; null for an unknown type.
    static engine::RefPtr<Buff> createBuffFromSave(Type type);

    Buff(Type type, float seconds);
    explicit Buff(Type type);
    // Stops and unregisters the clock.
    ~Buff() override;

    Type getType() const { return _type; }
    virtual float getDuration() const { return _duration; }
    virtual double getStartTime() const { return _startTime; }
    void onTimerFinish(Timer_NS::Timer* timer) override;
    void onTimerSecoundChanged(Timer_NS::Timer* timer) override;
    // Missing or negative values read as 0; a start in the future (damaged save, clock set
    // back) is moved to now so the buff cannot last longer than it was granted.
    void decode(const engine::VariantMap& row) override;
    void encode(engine::VariantMap& row) override;
    // Not owned.
    virtual BuffDelegate* getDelegate() const { return _delegate; }
    virtual void setDelegate(BuffDelegate* delegate) { _delegate = delegate; }
    // Starts the clock: from the stored start when there is one, else from now.
    virtual void effect();

    // A new length counted from the same start. Before the buff takes effect only the
    // length changes.
    void setDuration(float seconds);
    Timer_NS::Timer* getTimer() const { return _timer.get(); }

private:
    void makeTimer();
    void dropTimer();

    Type _type;
    float _duration = 0.0f;
    double _startTime = 0.0;
    engine::RefPtr<Timer_NS::Timer> _timer;
    BuffDelegate* _delegate = nullptr;
};
