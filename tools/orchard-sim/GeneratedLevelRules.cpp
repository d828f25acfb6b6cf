/*
 * Supplies a level built from four numbers, so a battle can run without level data. The hooks hand
 * the battle random fruits and star counts, while the overrides build the starting grids and cells
 * and judge target and limit. Score and moves used are read from the current Battle on each call,
 * so those checks need a live battle.
 */
#include "GeneratedLevelRules.h"

#include "game/battle/model/Battle.h"
#include "game/battle/model/BattleSeams.h"
#include "game/battle/model/Fruit.h"
#include "game/battle/model/Grid.h"
#include "game/core/Random.h"

namespace {
constexpr unsigned kGeneratorGridId = 3100;
constexpr unsigned kNormalGridId = 3200;
} // namespace

GeneratedLevelRules::GeneratedLevelRules(int levelId, int moves, int targetScore, int colours)
    : _levelId(levelId), _moves(moves), _targetScore(targetScore), _colours(colours) {}

void GeneratedLevelRules::installCellSupply() const {
    BattleSeams::Hooks& hooks = BattleSeams::hooks();
    const int colours = _colours;
    hooks.nextRefreshMovecell = [colours] {
        return RefPtr<MoveableCell>(
            Fruit::createFruit(Fruit::kFruitIdBase + static_cast<unsigned>(getRandom(colours))));
    };
    hooks.randomFruitColor = [colours] { return getRandom(colours); };
    // Captures this, unlike the colour hooks that copy their number, so the rules object must
    // outlive the hook or the hooks must be reset first.
    hooks.starByScore = [this](int score) { return getStar(score); };
    hooks.isLevelLimitReached = [this] { return getIsOutOfLimit(); };
    hooks.changePlayerItemCount = [](int, int) {};
    hooks.reportItemUse = [](int) {};
    hooks.levelWin = [](int) {};
}

int GeneratedLevelRules::getStar(int score) const {
    if (score < _targetScore) {
        return 0;
    }
    // With a target of 30000, 29999 gives 0 stars, 30000 gives 1, 60000 gives 2 and 90000 gives 3.
    return score < 2 * _targetScore ? 1 : (score < 3 * _targetScore ? 2 : 3);
}

bool GeneratedLevelRules::getIsTargetComplete() const {
    return Battle::getInstance()->getScore() >= _targetScore;
}

bool GeneratedLevelRules::getIsOutOfLimit() const {
    return Battle::getInstance()->getMovesUsed() >= _moves;
}

int GeneratedLevelRules::getReminderStep() const {
    return _moves - Battle::getInstance()->getMovesUsed();
}

RefPtr<Grid> GeneratedLevelRules::getGrid(const Vec2& position) {
    // Rows count upwards from 0, so with 9 rows the generating row is y = 8.
    const bool top = static_cast<int>(position.y) == BoardSize::kRows - 1;
    return Grid::createGrid(top ? kGeneratorGridId : kNormalGridId, position);
}

RefPtr<MoveableCell> GeneratedLevelRules::getInitalMoveCell(const Vec2&) {
    return Fruit::createFruit(Fruit::kFruitIdBase + static_cast<unsigned>(getRandom(_colours)));
}
