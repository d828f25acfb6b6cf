#pragma once

#include "engine/base/RefPtr.h"
#include "game/ui/ButtonPanel.h"
#include "game/ui/PanelInstance.h"
#include "game/ui/StartBubble.h"

#include <string>

namespace engine {
class Scene;
}

// The title screen: its opening animation, the sound and music switches ("soundbutton",
// "musicbutton"), a few bubbles to pop and the start bubble, which leaves the cover once the
// data has loaded.
class Cover : public ButtonPanel, public PanelInstance<Cover> {
public:
    static constexpr const char* kLayout = "UICover_1.json";
    static constexpr int kBubbles = 4;
    static constexpr const char* kStartBubbleChild = "startbubble";

    // A new cover scene with the layout on it.
    engine::RefPtr<engine::Scene> createScene(const std::string& layoutFile);

    void getUIChildren(engine::Widget* root) override;
    void windowInActionDoneExecute() override;
    // The cover is the first screen: the back key has nothing here to close.
    BackAnswer onBackKey() override { return BackAnswer::kPassed; }

    StartBubble* getStartBubble() const { return _start.get(); }
    bool getIsDataLoaded() const { return _dataLoaded; }
    // The data has loaded: the start bubble may be broken.
    void onDataLoaded();

private:
    void addBubbles(engine::Node* parent);
    void switchSound();
    void switchMusic();
    void showSwitches();
    static void showOff(engine::Widget* toggle, bool off);
    static constexpr const char* kOffChild = "off";

    engine::RefPtr<StartBubble> _start;
    bool _dataLoaded = false;
};
