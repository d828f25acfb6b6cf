/*
 * Builds the option bar, binds its buttons and keeps its marks in step with the sound manager.
 * open records whether the bar belongs to a battle, and that flag later decides whether exit is
 * shown and whether folding touches the item bar. The sound settings live in SoundAndMusicManager;
 * the bar itself holds only the battle flag and the expanded state.
 */
#include "game/ui/Options.h"

#include "game/ui/BattleHud.h"

#include "engine/ui/CheckBox.h"
#include "engine/ui/LayoutAnimationSet.h"
#include "game/battle/view/SoundAndMusicManager.h"
#include "game/ui/Help.h"
#include "game/ui/PanelStage.h"
#include "game/ui/Pause.h"

namespace {

void setVisible(engine::Widget* widget, bool visible) {
    if (widget) {
        widget->setVisible(visible);
    }
}

} // namespace

engine::Widget* Options::open(engine::Node* parent, bool havePause, int zOrder, int tag) {
    Options* options = getInstance();
    if (options->getWidget() || !parent) {
        return nullptr;
    }
    // Set before the layout is built, because getUIChildren reads it to show or hide the exit
    // button.
    options->isHavePause(havePause);
    engine::Widget* bar = options->getUI(kLayout);
    if (bar) {
        PanelStage::place(bar, parent, zOrder, tag);
    }
    return bar;
}

void Options::getUIChildren(engine::Widget* root) {
    beginBinding(root);
    // The panel object outlives its widget tree, so a new bar must not inherit the expanded state
    // of the last one.
    _expanded = false;
    bindButton(kToggle, [this] { toggle(); });
    bindButton(kSound, [this] { switchSound(); });
    bindButton(kMusic, [this] { switchMusic(); });
    bindButton(kHelp, [] { Help::show(); });
    bindButton(kExit, [this] { openPause(); });
    setVisible(child(kExit), _havePause);
    showSwitches();
}

bool Options::openPause() {
    if (!_havePause || !root() || !root()->isRunning()) {
        return false;
    }
    // Folding goes through toggle, so the item bar is shown again before the pause opens.
    if (_expanded) {
        toggle();
    }
    Pause::show();
    return true;
}

// Needs a built bar. The state and the item bar change even when the layout has no animations.
void Options::toggle() {
    _expanded = !_expanded;
    if (auto* animations = root()->getLayoutAnimations()) {
        animations->play(_expanded ? kExpandAnimation : kCollapseAnimation);
    }
    if (_havePause) {
        if (_expanded) {
            battleHud().hideTools();
        } else {
            battleHud().showTools();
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

// A selected switch is a switched-off sound or music.
void Options::showSwitches() {
    // The marks are read back from the manager, not flipped on the box, so they show the real
    // state after each switch. A part that is absent or no check box is skipped.
    SoundAndMusicManager* sound = SoundAndMusicManager::getInstance();
    if (auto* box = dynamic_cast<engine::CheckBox*>(child(kSound))) {
        box->setSelected(!sound->getIsSoundOpen());
    }
    if (auto* box = dynamic_cast<engine::CheckBox*>(child(kMusic))) {
        box->setSelected(!sound->getIsMusicOpen());
    }
}
