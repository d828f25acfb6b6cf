#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "game/core/Timer.h"
#include "game/core/TimerDelegate.h"
#include "game/data/SaveDataTarget.h"
#include "game/economy/Buff.h"
#include "game/economy/BuffDelegate.h"
#include "game/economy/Item.h"
#include "game/economy/Money.h"

#include <map>
#include <unordered_map>
#include <vector>

// The person playing: energy that regenerates over time, gold, the stock of battle items and
// the running buffs. Nothing writes these directly: every change is a player event whose
// handling lands here. Save row ("Player", 10001) with "energy", "money1" and "energyTimer".
class Player : public engine::Ref,
               public SaveDataTarget,
               public Timer_NS::TimerDelegate,
               public BuffDelegate {
public:
    static constexpr int kPlayerId = 10001;
    static constexpr int kInitialGold = 80;
    // Drops raise energy above the maximum a few at a time; a saved energy beyond this is
    // damage and is read as this.
    static constexpr int kMaxSavedEnergy = 9999;
    static constexpr const char* kSaveTable = "Player";

    // The saved player when the save has one, else a new one registered with the save.
    static Player* getInstance();
    static void destroyInstance();

    explicit Player(int playerId);
    ~Player() override;

    virtual int getPlayerId() const { return _playerId; }
    // Missing values keep the new player's; negative energy and gold become 0; a saved clock
    // start in the future counts from now.
    void decode(const engine::VariantMap& row) override;
    void encode(engine::VariantMap& row) override;
    // Regeneration: whole periods elapsed become energy, the partial period carries over.
    void onTimerFinish(Timer_NS::Timer* timer) override;
    void onTimerSecoundChanged(Timer_NS::Timer* timer) override;
    void onBuffDurationOver(Buff* buff) override;

    int getEnergy() const { return _energy; }
    Timer_NS::Timer* getEnergyTimer() const { return _energyTimer.get(); }
    int getMoneyCountByType(Money::MoneyType type) const;
    // Only a currency the player already holds (gold) can be set.
    void setMoneyCountByType(Money::MoneyType type, int count);
    bool hasMoneyType(Money::MoneyType type) const { return _money.count(type) > 0; }
    Item* getItemByItemType(Item::ItemType type) const;
    // Sorted.
    std::vector<int> getAllItemKeyIds() const;
    Buff* getBuff(Buff::Type type) const;
    void removeBuff(Buff::Type type);

    // One item per row of the "Item" table: the saved one, else a new one with count 2.
    void initItems();
    // Every saved buff takes effect again; its clock resumes from its saved start.
    void initBuffs();

private:
    friend class PlayerEnergyChangeEvent;
    friend class PlayerBuffEffectEvent;
    void changeEnergy(int delta, bool clampToMax);
    void takeBuff(Buff* buff);
    void followEnergyRule();
    bool isEnergyTimerRunning() const { return _energyTimer->startTime != 0.0; }

    int _playerId;
    int _energy;
    std::map<Money::MoneyType, Money> _money;
    std::unordered_map<Item::ItemType, engine::RefPtr<Item>> _items;
    std::unordered_map<Buff::Type, engine::RefPtr<Buff>> _buffs;
    engine::RefPtr<Timer_NS::Timer> _energyTimer;
};
