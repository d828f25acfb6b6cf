/*
 * Keeps the player's energy, gold, items and buffs, and ties them to the save and to the
 * regeneration clock. Energy changes pass through changeEnergy, which ends in followEnergyRule, so
 * that the clock's state matches the new value; decode sets energy directly and therefore calls
 * that rule itself. Timer callbacks do not alter energy on the spot but raise events, and expired
 * buffs take the same way out. Creating the player fills in neither items nor buffs: initItems and
 * initBuffs do that separately.
 */
#include "game/economy/Player.h"

#include "engine/base/Log.h"
#include "game/core/Constant.h"
#include "game/core/TimerManager.h"
#include "game/data/SaveManager.h"
#include "game/economy/PlayerBuffEffectEvent.h"
#include "game/economy/PlayerBuffRemoveEvent.h"
#include "game/economy/PlayerEnergyChangeEvent.h"
#include "game/economy/PlayerEnergyTimerChangeEvent.h"
#include "game/economy/PrototypeRows.h"
#include "game/economy/SaturatingInt.h"
#include "game/economy/SaveRowValue.h"

#include <algorithm>
#include <string>

namespace {

constexpr const char* TAG = "economy";
constexpr const char* kEnergyKey = "energy";
constexpr const char* kEnergyTimerKey = "energyTimer";
// Seconds elapsed beyond any sensible absence; keeps the arithmetic below in range.
constexpr double kLongestAbsence = 1e12;

// Holds a reference of its own; after destroyInstance clears it, the next getInstance asks the
// save again before making a new player.
engine::RefPtr<Player> s_player;

std::string moneyKey(Money::MoneyType type) {
    return "money" + std::to_string(type);
}

int heartMax() {
    return Constant::getInstance()->getHeartMax();
}

} // namespace

Player* Player::getInstance() {
    if (!s_player) {
        SaveManager* save = SaveManager::getInstance();
        s_player = save->getSaveDataTargetAs<Player>(kSaveTable, kPlayerId);
        if (!s_player) {
            s_player = engine::makeRef<Player>(kPlayerId);
            save->addSaveDataTarget(kSaveTable, kPlayerId, s_player.get());
        }
    }
    return s_player.get();
}

void Player::destroyInstance() {
    s_player.reset();
}

// Energy starts at the maximum, so the clock is registered but not started. The gold entry made
// here is what lets setMoneyCountByType accept gold later.
Player::Player(int playerId)
    : _playerId(playerId), _energy(heartMax()),
      _energyTimer(engine::makeRef<Timer_NS::Timer>(
          static_cast<float>(Constant::getInstance()->getHeartRecoveryCD()), this,
          Timer_NS::TimerManager::getInstance()->getClock())) {
    _money.emplace(Money::kGold, Money(Money::kGold, kInitialGold));
    Timer_NS::TimerManager::getInstance()->addTimer(_energyTimer.get());
}

Player::~Player() {
    _energyTimer->stop();
    // The timer is reference counted and may outlive the player, so its pointer back is cleared;
    // the buffs below get the same treatment.
    _energyTimer->delegate = nullptr;
    Timer_NS::TimerManager::getInstance()->removeTimer(_energyTimer.get());
    for (auto& [type, buff] : _buffs) {
        if (buff->getDelegate() == this) {
            buff->setDelegate(nullptr);
        }
    }
}

void Player::decode(const engine::VariantMap& row) {
    if (auto energy = readSavedInt(row, kEnergyKey)) {
        _energy = std::clamp(*energy, 0, kMaxSavedEnergy);
        if (_energy != *energy) {
            ORCHARD_LOGW(TAG, "saved energy %d out of range: counted as %d", *energy, _energy);
        }
    }
    if (auto gold = readSavedInt(row, moneyKey(Money::kGold))) {
        setMoneyCountByType(Money::kGold, std::max(0, *gold));
    }
    // A start of 0 means the clock was stopped when saved. A positive one is kept, so time spent
    // away counts as elapsed; capping it at the present prevents a negative elapsed time.
    double start = readSavedDouble(row, kEnergyTimerKey).value_or(0.0);
    if (start > 0.0) {
        _energyTimer->startWithTimerStartTime(
            std::min(start, Timer_NS::TimerManager::getInstance()->getClock().getNowSecound()));
    }
    // A damaged row may leave energy short with no clock: regeneration must not stall.
    followEnergyRule();
}

void Player::encode(engine::VariantMap& row) {
    row[kEnergyKey] = _energy;
    row[moneyKey(Money::kGold)] = getMoneyCountByType(Money::kGold);
    row[kEnergyTimerKey] = _energyTimer->startTime;
}

// Pays out whole periods and keeps the rest. With a period of 300 s, 750 s elapsed and energy 1 of
// 5, two hearts are gained and the clock restarts with 150 s already counted. With energy 3 the
// gain reaches 5, so no restart is made.
void Player::onTimerFinish(Timer_NS::Timer* timer) {
    if (timer != _energyTimer.get()) {
        return;
    }
    auto elapsed =
        static_cast<long long>(std::clamp<double>(timer->elapsedTime, 0.0, kLongestAbsence));
    // A duration below one second would truncate to 0 and divide by zero, hence the minimum of 1.
    long long period = std::max(1LL, static_cast<long long>(timer->duration));
    long long gained = elapsed / period;
    if (_energy + gained < heartMax()) {
        // Restarting comes before the event: followEnergyRule leaves a running clock alone,
        // whereas a stopped one would be started anew and the partial period lost.
        timer->startWithElapsedTime(static_cast<float>(elapsed % period));
    }
    PlayerEnergyChangeEvent::create(clampToInt(gained), true)->happen();
}

void Player::onTimerSecoundChanged(Timer_NS::Timer* timer) {
    if (timer != _energyTimer.get() || !isEnergyTimerRunning()) {
        return;
    }
    // Past the end after a long absence: the finish on this same tick pays it out.
    int remainder = truncatedToInt(static_cast<double>(timer->duration) - timer->elapsedTime);
    PlayerEnergyTimerChangeEvent::create(std::max(0, remainder))->happen();
}

void Player::onBuffDurationOver(Buff* buff) {
    PlayerBuffRemoveEvent::create(buff)->happen();
}

int Player::getMoneyCountByType(Money::MoneyType type) const {
    auto found = _money.find(type);
    return found == _money.end() ? 0 : found->second.getCount();
}

void Player::setMoneyCountByType(Money::MoneyType type, int count) {
    auto found = _money.find(type);
    if (found == _money.end()) {
        ORCHARD_LOGW(TAG, "the player has no money of type %d", type);
        return;
    }
    // The count is stored as given, negative values included; decode applies its lower bound of 0
    // before calling.
    found->second = Money(type, count);
}

Item* Player::getItemByItemType(Item::ItemType type) const {
    auto found = _items.find(type);
    return found == _items.end() ? nullptr : found->second.get();
}

std::vector<int> Player::getAllItemKeyIds() const {
    std::vector<int> keys;
    for (const auto& [type, item] : _items) {
        keys.push_back(type);
    }
    // The map is unordered, so the sorted result has to be made here.
    std::sort(keys.begin(), keys.end());
    return keys;
}

Buff* Player::getBuff(Buff::Type type) const {
    auto found = _buffs.find(type);
    return found == _buffs.end() ? nullptr : found->second.get();
}

void Player::removeBuff(Buff::Type type) {
    auto found = _buffs.find(type);
    if (found == _buffs.end()) {
        return;
    }
    // Someone else, such as the removal event, may still hold the buff, so it must stop reporting
    // to this player before the entry goes.
    found->second->setDelegate(nullptr);
    _buffs.erase(found);
}

void Player::initItems() {
    SaveManager* save = SaveManager::getInstance();
    for (int id : prototypeKeyIdsInKeyOrder("Item")) {
        engine::RefPtr<Item> item = save->getSaveDataTargetAs<Item>(Item::kSaveTable, id);
        if (!item) {
            item = engine::makeRef<Item>(id);
            // Registering the new item lets the save find it under the same key next time; a saved
            // item is already there.
            save->addSaveDataTarget(Item::kSaveTable, id, item.get());
        }
        _items[id] = item;
    }
}

void Player::initBuffs() {
    std::vector<int> types;
    SaveManager::getInstance()->getSaveDataTableKeyIds(Buff::kSaveTable, types);
    // The keys are copied out first because takeBuff registers buffs in this same table; sorting
    // makes the order in which they take effect repeatable.
    std::sort(types.begin(), types.end());
    for (int type : types) {
        if (Buff* buff =
                SaveManager::getInstance()->getSaveDataTargetAs<Buff>(Buff::kSaveTable, type)) {
            PlayerBuffEffectEvent::create(buff)->happen();
        }
    }
}

// With a maximum of 5, a capped +3 turns 4 into 5 and a capped +1 leaves 8 at 8, while an uncapped
// +3 turns 8 into 11. A loss of 5 from 2 gives 0. The sum is formed in long long so that a large
// delta cannot overflow before it is clamped.
void Player::changeEnergy(int delta, bool clampToMax) {
    long long energy = static_cast<long long>(_energy) + delta;
    if (delta > 0 && clampToMax && energy > heartMax()) {
        // A capped gain (regeneration) stops at the maximum but never takes away hearts that
        // were bought or won above it.
        energy = std::max<long long>(heartMax(), _energy);
    }
    if (delta < 0 && energy < 0) {
        energy = 0;
    }
    _energy = clampToInt(energy);
    followEnergyRule();
}

void Player::followEnergyRule() {
    // The test is for equality, so the clock also runs above the maximum. One already running is
    // not restarted, which preserves the progress towards the next heart.
    if (_energy == heartMax()) {
        if (isEnergyTimerRunning()) {
            _energyTimer->stop();
        }
    } else if (!isEnergyTimerRunning()) {
        _energyTimer->start();
    }
}

void Player::takeBuff(Buff* buff) {
    Buff* running = getBuff(buff->getType());
    // The same object arriving twice must stop here, or the branch below would add its duration to
    // itself.
    if (running == buff) {
        ORCHARD_LOGD(TAG, "buff %d is already running", buff->getType());
        return;
    }
    if (running) {
        // Only the time is merged: 60 running plus 30 arriving gives 90. The arriving buff is not
        // stored, saved or put into effect.
        running->setDuration(running->getDuration() + buff->getDuration());
        return;
    }
    // The buff is stored, given its delegate and registered before effect runs, so that code
    // reached from effect already finds it on the player.
    _buffs[buff->getType()] = buff;
    buff->setDelegate(this);
    SaveManager::getInstance()->addSaveDataTarget(Buff::kSaveTable, buff->getType(), buff);
    buff->effect();
}
