/*
 * Each opening binds the buttons and starts at page 1; every page turn then goes through
 * showPage(), which leaves one page visible.
 */
#include "game/ui/Help.h"

#include "engine/ui/LayoutAnimationSet.h"
#include "game/ui/PanelStage.h"

void Help::show() {
    PanelStage::open(*getInstance(), kLayout);
}

void Help::getUIChildren(engine::Widget* root) {
    beginBinding(root);
    _page = 1;
    bindButton("continue", [this] { nextPage(); });
    bindButton("close", [this] { windowOutAction(); });
    showPage();
    doInAction();
}

void Help::nextPage() {
    // Checked before the increment, so _page stays within 1 to kPages: on page 3 a click closes
    // the panel instead.
    if (_page >= kPages) {
        windowOutAction();
        return;
    }
    ++_page;
    showPage();
    if (auto* animations = root()->getLayoutAnimations()) {
        animations->play("window_in" + std::to_string(_page));
    }
}

void Help::showPage() {
    for (int page = 1; page <= kPages; ++page) {
        if (engine::Widget* help = child("help" + std::to_string(page))) {
            help->setVisible(page == _page);
        }
    }
}
