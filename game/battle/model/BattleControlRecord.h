#pragma once

// The names shared by the recorded controls: control types and record members.
namespace BattleControlRecord {
inline constexpr int kExchange = 0;
inline constexpr int kScoop = 1;
inline constexpr int kFreeHand = 2;
inline constexpr int kPineapple = 3;
// Not a control: where a time-limited battle's time ran out, as "steps" the battle process
// ran after the last control (or the start of play). Play-back ends the time there.
inline constexpr int kTimeOver = 9;
inline constexpr const char* kTimeOverSteps = "steps";

inline constexpr const char* kControlType = "controlType";

// The player's items.
inline constexpr int kItemPineapple = 10001;
inline constexpr int kItemScoop = 10002;
inline constexpr int kItemFreeHand = 10003;
} // namespace BattleControlRecord
