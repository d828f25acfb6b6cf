/*
 * Connects the panels to the game's sound manager and to the running level's limit, installs the
 * back key, and answers which level is being played.
 */
#include "game/ui/ScreenHooks.h"

#include "game/ui/BackKey.h"

#include "game/battle/flow/Level.h"
#include "game/battle/model/Battle.h"
#include "game/battle/model/LevelLimit.h"
#include "game/battle/view/SoundAndMusicManager.h"
#include "game/ui/PanelHost.h"

namespace {

bool s_installed = false;

// The panel sound through the sound manager, and the limit of the level being played.
class GamePanelHost : public PanelHost {
public:
    void playEffect(const std::string& effect) override {
        SoundAndMusicManager::getInstance()->playEffect(effect);
    }
    bool isRunningLevelTimeLimited() override {
        return ScreenHooks::runningLevelLimitType() == LevelLimit::kTime;
    }
};

// PanelHost is given this object's address, so it has to live until uninstall() puts null in its
// place.
GamePanelHost s_panelHost;

} // namespace

void ScreenHooks::install() {
    PanelHost::install(&s_panelHost);
    BackKey::install();
    s_installed = true;
}

void ScreenHooks::uninstall() {
    // Without an earlier install() the host and the back key are left as they are.
    if (s_installed) {
        PanelHost::install(nullptr);
        BackKey::uninstall();
    }
    s_installed = false;
}

bool ScreenHooks::isInstalled() {
    return s_installed;
}

int ScreenHooks::runningLevelLimitType() {
    Battle* battle = Battle::getInstance();
    Level* level = battle ? battle->getLevel() : nullptr;
    // A null at one step passes on to the next and ends as -1, which makes
    // isRunningLevelTimeLimited answer false.
    LevelLimit* limit = level ? level->getLevelLimit() : nullptr;
    return limit ? limit->getType() : -1;
}

int ScreenHooks::runningLevelId() {
    Battle* battle = Battle::getInstance();
    Level* level = battle ? battle->getLevel() : nullptr;
    return level ? level->getLevelId() : 0;
}
