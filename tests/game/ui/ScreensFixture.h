#pragma once

// The screens on a running scene with a real economy and levels: small static tables of their
// own (ten levels, the shops, the gift draws), a save in a temporary folder, the screen hooks
// installed, layouts in memory with every child the panels look up (each animation lasts
// 0.1 s), a recording audio engine, and helpers that tap widgets the way a finger does.

#include "engine/audio/RecordingAudioEngine.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/StageFixture.h"
#include "engine/ui/Widget.h"
#include "game/core/EventCenter.h"
#include "game/core/EventObserver.h"
#include "game/economy/PaymentPlatform.h"
#include "game/ui/GameEconomyScreens.h"
#include "support/TestClock.h"
#include "support/TestSupport.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace screens_test {

// Records events of chosen classes in the order they happen.
class EventLog : public Event_NS::EventObserver {
public:
    template <typename E>
    void watch(std::function<std::string(E*)> describe) {
        Event_NS::EventCenter::getInstance()->addObserver<E>(
            this, [this, describe](E* e) { lines.push_back(describe(e)); });
    }
    template <typename E>
    void watch(const std::string& name) {
        watch<E>([name](E*) { return name; });
    }
    std::vector<std::string> lines;
};

// A payment service that records the billing codes it is asked to charge.
class RecordingPlatform : public PaymentPlatform {
public:
    void init() override {}
    void pay(const std::string& code) override { paid.push_back(code); }
    std::vector<std::string> paid;
};

// The layout of a panel: a 720 x 1280 root holding every path given (the last name of a path
// is a Button when it is listed in `buttons`, an AtlasLabel when in `labels`, else a Panel),
// "window_in" and "window_out" of 0.1 s (leaves are placed on a grid from `firstSlot`), a looping
// "normal" and the extra animations named.
std::string panelLayout(const std::vector<std::string>& buttons,
                        const std::vector<std::string>& labels,
                        const std::vector<std::string>& panels = {},
                        const std::vector<std::string>& animations = {}, int firstSlot = 0);

class ScreensTest : public StageTest {
protected:
    static constexpr double kStartOfTest = 1'700'000'000.0;

    void SetUp() override;
    void TearDown() override;

    // Shows the panels' layouts in memory (the real ones are not needed).
    void addLayouts();
    // `levels` levels from 10001 on, of the kinds 0..5 in turn; unlock stars 0 except 10004
    // (4 stars).
    static std::string prototypeJson(int levels, const std::string& goldToRmb = "0");
    static std::string levelRows(int count);
    // The button places: number n at (100 + 200 * (n % 3), 200 * n).
    static void addPositions(int count);
    // Sells the "BuyOthers" and "BuyGold" rows for money through a recording platform.
    RecordingPlatform& sellForMoney();

    // A tap (touch down and up at the widget's centre) followed by a frame.
    void tap(engine::Widget* widget);
    // Runs frames for `seconds`.
    void wait(float seconds) { testing_support::runFor(seconds); }
    // Long enough for any panel to come in or go out completely.
    void settle() { wait(0.5f); }

    // Whether the sound manager played that effect.
    bool played(const std::string& effect) const;

    void setEnergy(int energy);
    void setGold(int gold);
    int energy() const;
    int gold() const;
    void setStar(int levelId, int star);

    // A battle of the level (without a board view), its state set as given.
    void startBattle(int levelId, int state = 1);
    void setBattleState(int state);

    // Set by a derived fixture's constructor to change the number of levels.
    int levelCount = 10;
    // Set by a derived fixture's constructor to read the shipped layouts from publish/ui.
    bool useShippedLayouts = false;
    // The platform row's commodities paid with money ("0": none).
    std::string goldToRmb = "0";
    engine::RecordingAudioEngine* audio = nullptr;
    // The game's economy panels, handed to the managers that open them.
    GameEconomyScreens economyScreens;
    testing_support::TempDir dir;
    double now = kStartOfTest;
    testing_support::TestClock clock{now};
    EventLog log;
};

} // namespace screens_test
