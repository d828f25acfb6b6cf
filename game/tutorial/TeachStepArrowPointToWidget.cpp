/*
 * Copies the finger's settings at construction and looks the widget up by name only when run; an
 * unregistered name shows no finger, yet the lesson still moves on.
 */
#include "game/tutorial/TeachStepArrowPointToWidget.h"

#include "game/tutorial/TeachManager.h"
#include "game/tutorial/TeachStepParam.h"

TeachStepArrowPointToWidget::TeachStepArrowPointToWidget(Process_NS::Process* process,
                                                         const TeachStepParam& param)
    : TeachProcessStep(process) {
    _name = param.getString("name");
    _rotation = static_cast<float>(param.getInt("rotation"));
    _position = param.getPoint("position", engine::Vec2(0.5f, 0.5f));
    _flip = param.getBool("flip");
}

void TeachStepArrowPointToWidget::excute() {
    TeachManager::getInstance()->showWidgetArrow(_name, _rotation, _position, _flip);
    stepOver();
}
