/*
 * Animates a number through an action sequence on the label itself: repeated rounds of
 * increaseNum() and a delay, then finishChangeCall(). scrollToNum() derives the step and the
 * number of rounds from the value now displayed, and the rounds work from the helper's fields. The
 * delegate hears each value and finally the arrival; when scrollToNum() shows the value directly,
 * it hears nothing.
 */
#include "game/core/ui/LabelScrollHelper.h"

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Repeat.h"
#include "engine/action/Sequence.h"
#include "engine/base/Log.h"
#include "engine/scene/LabelProtocol.h"
#include "engine/scene/Node.h"
#include "game/core/ui/LabelScrollHelperDelegate.h"

#include <cstdlib>
#include <string>

engine::RefPtr<LabelScrollHelper> LabelScrollHelper::create(engine::Node* label,
                                                            LabelScrollHelperDelegate* delegate) {
    auto* text = dynamic_cast<engine::LabelProtocol*>(label);
    if (!text) {
        ORCHARD_LOGW("ui", "a rolling number needs a text label");
        return nullptr;
    }
    return engine::makeAutoreleased<LabelScrollHelper>(label, text, delegate);
}

LabelScrollHelper::LabelScrollHelper(engine::Node* label, engine::LabelProtocol* text,
                                     LabelScrollHelperDelegate* delegate)
    : _label(label), _text(text), _delegate(delegate) {}

void LabelScrollHelper::show(int value) {
    _text->setString(std::to_string(value));
}

void LabelScrollHelper::scrollToNum(int target) {
    _target = target;
    if (!_label->isRunning()) {
        show(target);
        return;
    }
    // An earlier roll ends here, before the text is read, so the new one starts from the number on
    // display.
    _label->stopAllActions();
    // A text that is not a number reads as 0.
    _current = std::atoi(_text->getString().c_str());
    _count = kSteps;
    // Integer division: from 0 to 60 the step is 2, 25 rounds reach 50 and finishChangeCall()
    // writes the missing 10.
    _step = std::abs((target - _current) / kSteps);
    if (_step == 0) {
        // A change below 25 goes by ones: 10 to 17 takes 7 rounds.
        _step = 1;
        _count = std::abs(target - _current);
    }
    if (target == _current) {
        show(target);
        return;
    }
    // The calls keep the helper alive while the label rolls.
    engine::RefPtr<LabelScrollHelper> self(this);
    auto round = engine::Sequence::create(engine::CallFunc::create([self] { self->increaseNum(); }),
                                          engine::DelayTime::create(kStepDelay));
    _label->runAction(
        engine::Sequence::create(engine::Repeat::create(round, unsigned(_count)),
                                 engine::CallFunc::create([self] { self->finishChangeCall(); })));
}

void LabelScrollHelper::increaseNum() {
    _current += _current < _target ? _step : -_step;
    show(_current);
    if (_delegate) {
        _delegate->onExecutePerRound(_current);
    }
}

void LabelScrollHelper::finishChangeCall() {
    show(_target);
    if (_delegate) {
        // A target the rounds already reached, as in 0 to 50, is reported a second time here.
        _delegate->onExecutePerRound(_target);
        _delegate->onLabelScrollOver(this, _label.get());
    }
}
