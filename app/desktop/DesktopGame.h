#pragma once

#include "app/desktop/BattleEntry.h"
#include "engine/platform/Application.h"
#include "game/core/BackgroundMusicControl.h"

#include "app/desktop/Autopilot.h"

#include <memory>
#include <optional>

class AppDelegate;

// What the desktop shell runs: the game's application object, driven through the engine's
// application callbacks, with the game's start-up parts. The engine showcase stands in for the
// launch when asked for; a battle asked for on the command line skips the launch.
class DesktopGame : public engine::Application, private BackgroundMusicControl {
public:
    enum class Mode { Game, Showcase };
    explicit DesktopGame(Mode mode = Mode::Game, BattleEntryOptions battle = {});
    ~DesktopGame() override;

    // Plays the game through the mouse once it has started.
    void setAutoplay(std::optional<Autopilot::Options> options) { _autoplayOptions = options; }

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

private:
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;

    Mode _mode;
    std::unique_ptr<AppDelegate> _delegate;
    std::optional<Autopilot::Options> _autoplayOptions;
    std::unique_ptr<Autopilot> _autopilot;
    BattleEntryOptions _battleOptions;
    BattleEntry _battle;
};
