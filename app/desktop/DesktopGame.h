#pragma once

#include "engine/platform/Application.h"
#include "game/core/BackgroundMusicControl.h"

#include <memory>

class AppDelegate;

// What the desktop shell runs: the game's application object, driven through the engine's
// application callbacks, with the game's start-up parts. The engine showcase stands in for the
// launch when asked for.
class DesktopGame : public engine::Application, private BackgroundMusicControl {
public:
    enum class Mode { Game, Showcase };
    explicit DesktopGame(Mode mode = Mode::Game);
    ~DesktopGame() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

private:
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;

    Mode _mode;
    std::unique_ptr<AppDelegate> _delegate;
};
