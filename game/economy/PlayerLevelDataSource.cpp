/*
 * Holds one process-wide pointer to the level records, null until install() and not owned.
 */
#include "game/economy/PlayerLevelDataSource.h"

namespace {
PlayerLevelDataSource* s_levels = nullptr;
} // namespace

PlayerLevelDataSource* PlayerLevelDataSource::getInstalled() {
    return s_levels;
}

void PlayerLevelDataSource::install(PlayerLevelDataSource* source) {
    s_levels = source;
}
