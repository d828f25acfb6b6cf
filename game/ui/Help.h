#pragma once

#include "game/ui/ButtonPanel.h"
#include "game/ui/PanelInstance.h"

// Three pages of help ("help1" to "help3"); "continue" turns to the next page with its own
// in-animation ("window_in2", "window_in3") and closes the panel on the last; "close" closes it
// on any page.
class Help : public ButtonPanel, public PanelInstance<Help> {
public:
    static constexpr const char* kLayout = "Help.json";
    static constexpr int kPages = 3;

    static void show();

    void getUIChildren(engine::Widget* root) override;
    void nextPage();
    int getPage() const { return _page; }

private:
    void showPage();

    int _page = 1;
};
