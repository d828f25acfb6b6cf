#pragma once

// Switches all touch input off and on again: while any block is held, a listener ahead of
// every other one takes every touch and does nothing with it. Blocks nest.
class InputBlocker {
public:
    static constexpr int kPriority = -100000;

    static void block();
    static void unblock();
    // Blocks now and lifts the block after `seconds` of frame time.
    static void blockFor(float seconds);
    static bool isBlocked();
    // Forgets every block (tests, and a new engine).
    static void reset();
};
