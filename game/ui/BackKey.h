#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace engine {
class EventListenerKeyboard;
}

// Escape on the desktop (and a browser's back): the top panel closes; with none, a battle
// pauses and the map asks whether to leave the game. The Android back key is not this one:
// it still ends the application at once (Exit).
class BackKey : public engine::Ref {
public:
    enum class Outcome { kClosedPanel, kPaused, kAskedToQuit, kNothing };

    // Listens to Escape from now on (made once; goes with the Director).
    static void install();
    static void uninstall();
    static bool isInstalled();

    // What one press of the key does now; callable from any other way back (a browser's).
    static Outcome press();

protected:
    ~BackKey() override;

private:
    BackKey();

    engine::RefPtr<engine::EventListenerKeyboard> _listener;
};
