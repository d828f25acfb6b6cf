#pragma once

namespace testing_support {

// Puts every singleton and installed slot of the game and the engine back as a fresh process
// has them, in the one order that lets each go while what it leans on still exists: the
// frame's pool and the flows, the battle and its panels, the screens, the replay and the
// tutorial, the economy and the levels, the sound, the save, the clocks, the registrations,
// the data, the engine's scene side, the event centre and last the engine itself
// (resetEngine). A fixture calls it once when it ends, after putting back what only it set.
void resetGame();

} // namespace testing_support
