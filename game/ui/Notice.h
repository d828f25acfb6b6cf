#pragma once

#include <string>

// A short text in a dark band across the middle of the running scene, above every panel, for
// what the player must know and no panel says: a level that cannot be played, a game whose
// own files are damaged. It goes by itself after `seconds` (0: it stays).
class Notice {
public:
    static constexpr float kSeconds = 2.5f;
    static void show(const std::string& text, float seconds = kSeconds);
};
