#pragma once

// The names shared by the recorded controls: control types and record members.
namespace BattleControlRecord {
inline constexpr int kExchange = 0;
inline constexpr int kScoop = 1;
inline constexpr int kFreeHand = 2;
inline constexpr int kPineapple = 3;

inline constexpr const char* kControlType = "controlType";

// The player's items.
inline constexpr int kItemPineapple = 10001;
inline constexpr int kItemScoop = 10002;
inline constexpr int kItemFreeHand = 10003;
} // namespace BattleControlRecord
