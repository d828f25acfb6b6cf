#pragma once

#include "game/ui/ButtonPanel.h"
#include "game/ui/PanelInstance.h"

// A paid gift-box offer after a result: the one-time pack 3012 or a gift box drawn after a
// loss. It shows the picture slot of its key, buys through the payment service, and when it
// closes goes on as the result panel chose: the battle again, the map with the next level,
// or the map.
class GiftBox : public ButtonPanel, public PanelInstance<GiftBox> {
public:
    static constexpr const char* kLayout = "GiftBox.json";
    static constexpr int kOneTimePack = 3012;
    static constexpr int kOneTimePackFromLevel = 10005;

    // Whether the one-time pack is offered after a result on this level: it exists, the
    // level is beyond the first five and the pack has not been bought.
    static bool shouldOfferOneTimePack(int levelId);
    static void show(int commodityKey, int levelId, bool again, bool next);

    void getUIChildren(engine::Widget* root) override;
    void windowOutActionDoneExecute() override;

    int getCommodityKey() const { return _key; }
    // The picture slot of a key: "Gift1" to "Gift3" by the last digit below 3001, else "Gift4".
    static std::string slotOf(int key);

private:
    int _key = 0;
    int _levelId = 0;
    bool _again = false;
    bool _next = false;
};
