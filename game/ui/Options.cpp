#include "game/ui/Options.h"

#include "engine/ui/LayoutAnimationSet.h"
#include "game/battle/view/SoundAndMusicManager.h"
#include "game/ui/Help.h"
#include "game/ui/PanelHost.h"
#include "game/ui/Pause.h"
#include "game/ui/ScreenHooks.h"

namespace {

void setVisible(engine::Widget* widget, bool visible) {
    if (widget) {
        widget->setVisible(visible);
    }
}

} // namespace

void Options::getUIChildren(engine::Widget* root) {
    beginBinding(root);
    _expanded = false;
    bindButton("option", [this] { toggle(); });
    bindButton("sound", [this] { switchSound(); });
    bindButton("music", [this] { switchMusic(); });
    bindButton("help", [] { Help::show(); });
    bindButton("exit", [this] {
        toggle();
        Pause::show();
    });
    setVisible(child("exit"), _havePause);
    showSwitches();
}

void Options::toggle() {
    _expanded = !_expanded;
    if (auto* animations = root()->getLayoutAnimations()) {
        animations->play(_expanded ? kExpandAnimation : kCollapseAnimation);
    }
    if (_havePause) {
        if (_expanded) {
            ScreenHooks::hideTools();
        } else {
            ScreenHooks::showTools();
        }
    }
}

void Options::switchSound() {
    SoundAndMusicManager* sound = SoundAndMusicManager::getInstance();
    if (sound->getIsSoundOpen()) {
        sound->closeSound();
    } else {
        sound->openSound();
    }
    showSwitches();
}

void Options::switchMusic() {
    SoundAndMusicManager* sound = SoundAndMusicManager::getInstance();
    if (sound->getIsMusicOpen()) {
        sound->closeMusic();
    } else {
        sound->openMusic();
    }
    showSwitches();
}

// A switched-off sound or music button shows its "off" child.
void Options::showSwitches() {
    SoundAndMusicManager* sound = SoundAndMusicManager::getInstance();
    setVisible(PanelHost::find(root(), "sound/off"), !sound->getIsSoundOpen());
    setVisible(PanelHost::find(root(), "music/off"), !sound->getIsMusicOpen());
}
