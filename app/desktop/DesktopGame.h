#pragma once

#include "app/desktop/BattleEntry.h"
#include "engine/platform/Application.h"
#include "game/core/BackgroundMusicControl.h"

#include <memory>

class AppDelegate;

// What the desktop shell runs: the game's application object, driven through the engine's
// application callbacks. Until the game's screens exist, the engine showcase is what it shows
// once start-up has run, unless a battle was asked for on the command line.
class DesktopGame : public engine::Application, private BackgroundMusicControl {
public:
    explicit DesktopGame(BattleEntryOptions battle = {});
    ~DesktopGame() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

private:
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;

    std::unique_ptr<AppDelegate> _delegate;
    BattleEntryOptions _battleOptions;
    BattleEntry _battle;
};
