#pragma once

#include <string>

// A line of text over the running scene for a moment: what could not be done and why, where
// a tap would otherwise seem to do nothing. One notice at a time; a new one replaces it.
class Notice {
public:
    static constexpr int kZOrder = 1000;
    static constexpr int kTag = 7301;
    static constexpr float kShownSeconds = 2.5f;
    static constexpr float kFadeSeconds = 0.4f;

    static void show(const std::string& line);
};
