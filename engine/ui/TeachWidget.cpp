/*
 * Passes a widget's click question to the gate held by the event dispatcher; when there is no
 * dispatcher or no gate, the click goes through.
 */
#include "engine/ui/TeachWidget.h"

#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Node.h"
#include "engine/ui/TeachGate.h"

namespace engine {

TeachWidget::~TeachWidget() = default;

bool TeachWidget::getTeachEnable() {
    EventDispatcher* dispatcher = EventDispatcher::getInstanceIfAny();
    TeachGate* gate = dispatcher ? dispatcher->getTeachGate() : nullptr;
    return gate == nullptr || gate->getTeachEnable(*this);
}

void TeachWidget::showTeachArrow(const RefPtr<Node>&, float, float, float, bool) {}

} // namespace engine
