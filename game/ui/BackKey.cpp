/*
 * Turns a released Escape into one action and logs the outcome. The press goes first to the panels
 * on the stage, from the top down; if none closes or blocks it, the options may pause the battle,
 * and failing that the map shows the quit question. One installed object owns the keyboard
 * listener, adding it when built and removing it when destroyed, while press is static and needs
 * no such object.
 */
#include "game/ui/BackKey.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/SingletonRef.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerKeyboard.h"
#include "engine/scene/Scene.h"
#include "game/ui/BaseUI.h"
#include "game/ui/Main.h"
#include "game/ui/Options.h"
#include "game/ui/PanelStage.h"
#include "game/ui/Quit.h"

namespace {
constexpr const char* TAG = "ui";
constexpr int kListenerPriority = -127;
engine::SingletonRef<BackKey> s_backKey;

const char* outcomeName(BackKey::Outcome outcome) {
    switch (outcome) {
    case BackKey::Outcome::kClosedPanel:
        return "the top panel closes";
    case BackKey::Outcome::kPaused:
        return "the battle pauses";
    case BackKey::Outcome::kAskedToQuit:
        return "the map asks before the game ends";
    case BackKey::Outcome::kNothing:
        // Leaves for the shared return below, which also gives a text to a value outside the enum.
        break;
    }
    return "nothing to do here";
}

// The panel on top decides, unless it is a fixed bar that lets the key pass.
bool answeredByPanel(BackKey::Outcome& outcome) {
    const std::vector<BaseUI*> panels = BaseUI::panelsOnStage();
    // The list has the newest panel last, so walking it backwards asks the top one first; a passed
    // key goes on to the panel below.
    for (auto it = panels.rbegin(); it != panels.rend(); ++it) {
        switch ((*it)->onBackKey()) {
        case BaseUI::BackAnswer::kClosed:
            outcome = BackKey::Outcome::kClosedPanel;
            return true;
        case BaseUI::BackAnswer::kBlocked:
            // Blocked still counts as answered: returning true keeps press from pausing the battle
            // or asking to quit behind the panel.
            outcome = BackKey::Outcome::kNothing;
            return true;
        case BaseUI::BackAnswer::kPassed:
            break;
        }
    }
    return false;
}

bool mapOnStage() {
    Main* main = Main::getInstanceIfAny();
    engine::Node* map = main ? main->getScene() : nullptr;
    // A map that exists while another scene runs does not count, and the null check keeps a
    // missing map from equalling a missing scene.
    return map && map == PanelStage::runningScene();
}
} // namespace

void BackKey::install() {
    // Calling install again while installed adds neither a second listener nor a second shutdown
    // hook.
    if (!s_backKey.get()) {
        s_backKey.getOrCreate([] { return new BackKey; });
        engine::Director::getInstance()->addShutdownHook([] { BackKey::uninstall(); });
    }
}

void BackKey::uninstall() {
    s_backKey.reset();
}

bool BackKey::isInstalled() {
    return s_backKey.get() != nullptr;
}

BackKey::BackKey() : _listener(engine::EventListenerKeyboard::create()) {
    _listener->onKeyReleased = [](engine::KeyCode key) {
        if (key == engine::KeyCode::ESCAPE) {
            press();
        }
    };
    engine::EventDispatcher::getInstance()->addEventListenerWithFixedPriority(_listener,
                                                                              kListenerPriority);
}

BackKey::~BackKey() {
    // The dispatcher may be gone by now, in which case there is nothing to remove the listener
    // from.
    if (auto* dispatcher = engine::EventDispatcher::getInstanceIfAny()) {
        dispatcher->removeEventListener(_listener);
    }
}

BackKey::Outcome BackKey::press() {
    Outcome outcome = Outcome::kNothing;
    if (!answeredByPanel(outcome)) {
        // openPause returning false, like missing options, passes the key on to the map check.
        if (Options* options = Options::getInstanceIfAny(); options && options->openPause()) {
            outcome = Outcome::kPaused;
        } else if (mapOnStage()) {
            Quit::show();
            outcome = Outcome::kAskedToQuit;
        }
    }
    ORCHARD_LOGI(TAG, "back: %s", outcomeName(outcome));
    return outcome;
}
