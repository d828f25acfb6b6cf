/*
 * Answers a battle's questions about its level from four constructor numbers instead of level
 * data. Progress is read from the current Battle on each query, so the target and limit checks
 * need a battle to exist. Cells come from the random source, while start, end and state calls pass
 * straight on to BattleFlow.
 */
#include "GeneratedLevelRules.h"

#include "game/battle/flow/BattleFlow.h"
#include "game/battle/model/Battle.h"
#include "game/battle/model/BattleControl.h"
#include "game/battle/model/Fruit.h"
#include "game/battle/model/Grid.h"
#include "game/core/Random.h"

namespace {
constexpr unsigned kGeneratorGridId = 3100;
constexpr unsigned kNormalGridId = 3200;
} // namespace

GeneratedLevelRules::GeneratedLevelRules(int levelId, int moves, int targetScore, int colours)
    : _levelId(levelId), _moves(moves), _targetScore(targetScore), _colours(colours) {}

// With a target of 1000, a score of 999 gives 0 stars, 1000 gives 1, 2000 gives 2 and 3000 gives
// 3.
int GeneratedLevelRules::getStarByScore(int score) const {
    if (score < _targetScore) {
        return 0;
    }
    return score < 2 * _targetScore ? 1 : (score < 3 * _targetScore ? 2 : 3);
}

bool GeneratedLevelRules::getIsTargetComplete() const {
    return Battle::getInstance()->getScore() >= _targetScore;
}

bool GeneratedLevelRules::getIsOutOfLimit() const {
    return Battle::getInstance()->getMovesUsed() >= _moves;
}

// Reaches 0 at the same move at which getIsOutOfLimit() turns true.
int GeneratedLevelRules::getReminderStep() const {
    return _moves - Battle::getInstance()->getMovesUsed();
}

RefPtr<Grid> GeneratedLevelRules::getGrid(const Vec2& position) {
    // Rows count upwards, so the highest y is the top row, where new cells come from.
    const bool top = static_cast<int>(position.y) == BoardSize::kRows - 1;
    return Grid::createGrid(top ? kGeneratorGridId : kNormalGridId, position);
}

// Each call draws from the shared sequence, so an extra or reordered draw changes the boards that
// follow for the same seed.
RefPtr<MoveableCell> GeneratedLevelRules::randomFruit() const {
    return Fruit::createFruit(Fruit::kFruitIdBase + static_cast<unsigned>(getRandom(_colours)));
}

RefPtr<MoveableCell> GeneratedLevelRules::getInitalMoveCell(const Vec2&) {
    return randomFruit();
}

RefPtr<MoveableCell> GeneratedLevelRules::getNextRefreshMovecell() {
    return randomFruit();
}

int GeneratedLevelRules::getRandomFruitColor() {
    return getRandom(_colours);
}

void GeneratedLevelRules::startBattle(Battle& battle) {
    BattleFlow::startBattle(battle, *this);
}

void GeneratedLevelRules::endBattle(Battle& battle) {
    BattleFlow::endBattle(battle);
}

Battle::BattleState GeneratedLevelRules::getBattleState() const {
    return BattleFlow::getBattleState(Battle::getInstance());
}

void GeneratedLevelRules::setBattleState(Battle::BattleState state) {
    BattleFlow::setBattleState(Battle::getInstance(), state);
}

int GeneratedLevelRules::changeControl(int controlType) {
    Battle* battle = Battle::getInstance();
    // Without a battle there is no control to replace, and the exchange control is reported.
    return battle ? BattleControl::replaceBattleControl(*battle, controlType)
                  : static_cast<int>(BattleControl::kExchange);
}

bool GeneratedLevelRules::getNextControlRecord(engine::VariantMap& record) {
    return BattleFlow::getNextControlRecord(record);
}
