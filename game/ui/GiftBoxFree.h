#pragma once

#include "game/ui/ButtonPanel.h"
#include "game/ui/PanelInstance.h"

#include <string>

// Three free gift draws after a win: each "GetGift" draws a prize whose picture pops into the
// next slot; after the third the panel can only be closed. Closing it offers the one-time
// pack where it applies, else returns to the map (opening the next level when "next" was
// chosen on the win).
class GiftBoxFree : public ButtonPanel, public PanelInstance<GiftBoxFree> {
public:
    static constexpr const char* kLayout = "GiftBoxFree.json";
    static constexpr const char* kPictureFolder = "publish/ui/";
    static constexpr int kDraws = 3;
    static constexpr const char* kPrizeSound = "101_win_a_star.mp3";
    static constexpr const char* kTipFree = "Three gifts to open";

    static void show(bool next, int levelId);

    void getUIChildren(engine::Widget* root) override;
    void windowInActionDoneExecute() override;
    void windowOutActionDoneExecute() override;

    void getGift();
    int getDrawCount() const { return _draws; }
    bool getNext() const { return _next; }

private:
    void putPicture(const std::string& picture);
    void finish();

    int _draws = 0;
    bool _next = false;
    int _levelId = 0;
};
