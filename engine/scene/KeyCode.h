#pragma once

namespace engine {

// The keys the game listens to. BACK is the Android back key (the desktop's AC Back key
// too); ESCAPE is the desktop's Escape, which steps back through the screens instead.
enum class KeyCode { NONE, BACK, ESCAPE, MENU, ENTER, SPACE, LEFT, RIGHT, UP, DOWN, F12 };

} // namespace engine
