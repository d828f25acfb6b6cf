#pragma once

#include "engine/base/RefPtr.h"
#include "game/core/Event.h"

// The player leaves a result panel for the map; with the flag set the map moves on to the
// next level when it appears.
class GoMainEventAndNext : public Event_NS::Event {
public:
    static engine::RefPtr<GoMainEventAndNext> create(bool isNext) {
        return engine::makeAutoreleased<GoMainEventAndNext>(isNext);
    }
    explicit GoMainEventAndNext(bool isNext) : _isNext(isNext) {}

    bool getIsNext() const { return _isNext; }
    void handle() override {}

private:
    bool _isNext;
};
