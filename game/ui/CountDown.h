#pragma once

#include <functional>

// The count-down banner ("CountDown.json", animation "play") before a timed battle starts or
// resumes, played by the battle's banner player.
class CountDown {
public:
    static constexpr const char* kLayout = "CountDown.json";
    static constexpr const char* kAnimation = "play";
    // `then` runs when the count-down is over (at once when it cannot be shown).
    static void play(std::function<void()> then);
};
