#pragma once

#include <string>

<<<<<<< HEAD
// A short text in a dark band across the middle of the running scene, above every panel, for
// what the player must know and no panel says: a level that cannot be played, a game whose
// own files are damaged. It goes by itself after `seconds` (0: it stays).
class Notice {
public:
    static constexpr float kSeconds = 2.5f;
    static void show(const std::string& text, float seconds = kSeconds);
=======
// A line of text over the running scene for a moment: what could not be done and why, where
// a tap would otherwise seem to do nothing. One notice at a time; a new one replaces it.
class Notice {
public:
    static constexpr int kZOrder = 1000;
    static constexpr int kTag = 7301;
    static constexpr float kShownSeconds = 2.5f;
    static constexpr float kFadeSeconds = 0.4f;

    static void show(const std::string& line);
>>>>>>> main
};
