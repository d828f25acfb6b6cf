#pragma once

#include "game/ui/BaseUI.h"

#include <string>

namespace engine {
class Node;
}

// A panel of the battle screen that opens itself on the running scene and says when it has
// closed. One whose layout is missing, or has no "window_in", is over at once: whatever waits
// for it (the start of play, a shuffle) is not left waiting.
class BattlePanel : public BaseUI {
public:
    // Builds the layout and shows it on `parent` (the running scene when null).
    void open(engine::Node* parent = nullptr, int zOrder = 0);
    bool isOpen() const { return getWidget() != nullptr; }
    // How many times the panel has come on screen.
    int getOpenCount() const { return _openCount; }
    virtual const char* layoutFile() const = 0;

protected:
    // Closes the panel `seconds` after its in-animation has ended.
    void closeAfter(float seconds);
    void windowOutActionDoneExecute() override { onClosed(); }
    // What comes next once the panel has gone.
    virtual void onClosed() {}
    // How long a panel that cannot be shown still stands for itself before it is over.
    virtual float getStandInSeconds() const { return 0.0f; }

private:
    int _openCount = 0;
};
