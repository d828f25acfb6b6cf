#pragma once

class LevelTarget;

// How far a battle came towards its level's target, from 0 (nothing done) to 1 (done), or
// a negative value when the target does not tell (clearing the whole board). The loss panel
// calls a battle "close" from kCloseProgress on: four fifths of the target score reached, or
// four fifths of the pieces to remove or bugs to lead out gone.
struct TargetProgress {
    static constexpr float kCloseProgress = 0.8f;

    static float of(const LevelTarget* target, int score);
    static bool isClose(const LevelTarget* target, int score) {
        return of(target, score) >= kCloseProgress;
    }
};
