#pragma once

namespace engine {

// The keys the game listens to. On the desktop, Escape is the Android back key.
enum class KeyCode { NONE, BACK, MENU, ENTER, SPACE, LEFT, RIGHT, UP, DOWN, F12 };

} // namespace engine
