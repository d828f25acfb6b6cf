/*
 * Slides a bar by running repeated increase() rounds, each followed by a delay, as an action on
 * the bar node, then done() to land on the target. The position is tracked in _current and not
 * read back from the bar between rounds. Each new value goes through show(), which updates the bar
 * and then tells the delegate.
 */
#include "game/core/ui/LoadingBarScrollHelper.h"

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Repeat.h"
#include "engine/action/Sequence.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/PercentProtocol.h"
#include "game/core/ui/LoadingBarScrollHelperrDelegate.h"

#include <cmath>

engine::RefPtr<LoadingBarScrollHelper>
LoadingBarScrollHelper::create(engine::Node* bar, LoadingBarScrollHelperrDelegate* delegate) {
    if (!dynamic_cast<engine::PercentProtocol*>(bar)) {
        ORCHARD_LOGW("ui", "a sliding bar needs a progress node");
        return nullptr;
    }
    return engine::makeAutoreleased<LoadingBarScrollHelper>(bar, delegate);
}

LoadingBarScrollHelper::LoadingBarScrollHelper(engine::Node* bar,
                                               LoadingBarScrollHelperrDelegate* delegate)
    : _delegate(delegate) {
    setLoadingBar(bar);
}

void LoadingBarScrollHelper::setLoadingBar(engine::Node* bar) {
    auto* percent = dynamic_cast<engine::PercentProtocol*>(bar);
    if (!percent) {
        ORCHARD_LOGW("ui", "a sliding bar needs a progress node; the bar stays");
        return;
    }
    // Both pointers change together, since they must name the same object.
    _bar = bar;
    _percent = percent;
}

void LoadingBarScrollHelper::show(float percent) {
    _percent->setPercent(percent);
    if (_delegate) {
        _delegate->onLoadingBarScrollPercent(percent);
    }
}

void LoadingBarScrollHelper::scrollToPersent(float percent) {
    // A slide still in progress is dropped, and the new one starts from the percentage the bar
    // shows now.
    _bar->stopAllActions();
    _target = int(percent);
    _current = _percent->getPercent();
    // From 10 to 60 the step is 2; a bar already at 60 gets a step of 0 and still runs all 25
    // rounds.
    _step = std::fabs(percent - _current) / float(kSteps);
    engine::RefPtr<LoadingBarScrollHelper> self(this);
    auto round = engine::Sequence::create(engine::CallFunc::create([self] { self->increase(); }),
                                          engine::DelayTime::create(kStepDelay));
    _bar->runAction(engine::Sequence::create(engine::Repeat::create(round, kSteps),
                                             engine::CallFunc::create([self] { self->done(); })));
}

void LoadingBarScrollHelper::increase() {
    _current += _current < float(_target) ? _step : -_step;
    show(_current);
}

void LoadingBarScrollHelper::done() {
    // Replaces the summed steps with the target itself, so their float rounding does not remain on
    // the bar.
    show(float(_target));
}
