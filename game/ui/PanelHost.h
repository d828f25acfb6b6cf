#pragma once

#include <string>

// What the panel base asks of the game around it: the sound of a panel's window, and whether
// the running level is limited by time (only then does a panel pause the battle). The screen
// layer implements it and installs it once at start-up (the composition root); until then the
// headless default plays the sound straight through the audio engine from "soundAndMusic/"
// and counts no level as time-limited.
class PanelHost {
public:
    virtual ~PanelHost() = default;

    virtual void playEffect(const std::string& effect) = 0;
    virtual bool isRunningLevelTimeLimited() = 0;

    // The installed host, or the default. Not owned: the installer keeps it alive and
    // installs null before it goes away.
    static PanelHost& get();
    static void install(PanelHost* host);
};
