/*
 * Holds the single installed gate pointer that all widgets share and asks it about clicks. The
 * gate isn't owned here, and a null pointer lets clicks pass.
 */
#include "engine/ui/TeachWidget.h"

#include "engine/ui/TeachGate.h"

namespace engine {

namespace {
TeachGate* installedGate = nullptr;
} // namespace

TeachGate* TeachGate::getInstalled() {
    return installedGate;
}

void TeachGate::install(TeachGate* gate) {
    installedGate = gate;
}

TeachWidget::~TeachWidget() = default;

bool TeachWidget::getTeachEnable() {
    TeachGate* gate = TeachGate::getInstalled();
    return gate == nullptr || gate->getTeachEnable(*this);
}

void TeachWidget::showTeachArrow(float, float, float, bool) {}

} // namespace engine
