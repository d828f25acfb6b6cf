#pragma once

// Fills the seams that the level, its target and limit and the battle controls serve: of the
// board (BattleSeams) the cell supply, the star count, the bug target, the limit's state and
// extra time, the change of control and the report of a won level; of the economy
// (EconomySeams) the level being played and a bought second chance. Every hook answers for
// the battle that runs when it is called (Battle::getInstance()) and its level, and logs when
// there is none. Installing again is harmless: the level manager does it when it is made, and
// Level::initBattleData() for every battle.
class BattleLevelSeams {
public:
    static void install();

    // The handling of BattleChangeControlEvent: the battle's control is replaced by a new one
    // of the type, open when the old one was; answers the old one's type. An unknown type
    // keeps the current control.
    static int changeControl(int controlType);
};
