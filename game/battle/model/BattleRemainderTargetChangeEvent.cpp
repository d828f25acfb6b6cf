/*
 * Packs a target index, its remaining count and a source grid into an autoreleased event. The
 * values are stored as given, with no range or null check, and handle() alters nothing: the event
 * reports a change and doesn't make it.
 */
#include "game/battle/model/BattleRemainderTargetChangeEvent.h"

BattleRemainderTargetChangeEvent::BattleRemainderTargetChangeEvent(int targetIndex,
                                                                   int remainderCount,
                                                                   Grid* sourceGrid)
    : _targetIndex(targetIndex), _remainderCount(remainderCount), _sourceGrid(sourceGrid) {}

BattleRemainderTargetChangeEvent::~BattleRemainderTargetChangeEvent() = default;

RefPtr<BattleRemainderTargetChangeEvent>
BattleRemainderTargetChangeEvent::create(int targetIndex, int remainderCount, Grid* sourceGrid) {
    return engine::makeAutoreleased<BattleRemainderTargetChangeEvent>(targetIndex, remainderCount,
                                                                      sourceGrid);
}

void BattleRemainderTargetChangeEvent::handle() {}
