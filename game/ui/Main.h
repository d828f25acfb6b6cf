#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Widget.h"
#include "game/core/EventObserver.h"

#include <string>
#include <vector>

namespace engine {
class Scene;
}
class PlayerLevelWinEvent;
class UtilScrollView;

// The level map screen: the map scene with the scrolled levels and the fixed header (energy
// with its countdowns, stars, gold). It follows the player's and the levels' events, and on
// coming back from a won battle flies the rewards to the header and walks the scarecrow to
// the next level.
class Main : public engine::Ref, public Event_NS::EventObserver {
public:
    static constexpr const char* kLayout = "Main_1.json";
    static constexpr const char* kLeafParticle = "effects/leaf.plist";
    static constexpr const char* kRewardParticle = "effects/plusTime1.plist";
    static constexpr const char* kOptionsLayout = "Options.json";
    static constexpr int kOptionsTag = 20001;
    static constexpr int kOptionsZOrder = 20;
    static constexpr int kLeavesZOrder = 0;
    static constexpr int kEnergyParticleTag = 1001;
    static constexpr int kGoldParticleTag = 1002;
    static constexpr float kScrollHeight = 12600.0f;
    // The unlimited sign of the header's number font.
    static constexpr const char* kUnlimitedText = ":;";

    static Main* getInstance();
    static Main* getInstanceIfAny();
    static void releaseInstance();

    // Makes the map scene once (later calls return the same scene).
    engine::Scene* createScene(const std::string& layoutFile);
    engine::Scene* getScene() const { return _scene.get(); }
    void resetUI(engine::Widget* root);
    void setChooseLevels();
    void setHealthyContent(int energy);
    void showNormalCountdown(int seconds);
    void showBuffCountdown(int seconds);

    void showGetHealthyAndGold();
    void moveToNextLevel();
    void startNextLevel();
    void scrollToLevel();

    // The map scene came on screen / went.
    void onSceneEnter();
    void onSceneExit();

    void setNextLevel(bool isNextLevel) { _isNextLevel = isNextLevel; }
    bool getIsNextLevel() const { return _isNextLevel; }
    void setNextLevelId(int levelId) { _nextLevelId = levelId; }
    int getNextLevelId() const { return _nextLevelId; }
    PlayerLevelWinEvent* getKeptWinEvent() const { return _winEvent.get(); }

    engine::Widget* getHeader() const { return _header.get(); }
    engine::Widget* headerChild(const std::string& path) const;
    UtilScrollView* getScrollView() const { return _scrollView.get(); }
    // The boxes of the header's shown parts in world space (none before it is built).
    std::vector<engine::Rect> headerParts() const;

    Main();

protected:
    ~Main() override;

private:
    void addObservers();
    void flyReward(const engine::Vec2& from, engine::Widget* label, int tag, int shownValue,
                   int trueValue);
    void placeHeader(engine::Widget* root);

    engine::RefPtr<engine::Scene> _scene;
    engine::RefPtr<engine::Widget> _header;
    engine::Widget* _headerPanel = nullptr; // Held by _header.
    engine::RefPtr<UtilScrollView> _scrollView;
    engine::RefPtr<PlayerLevelWinEvent> _winEvent;
    int _nextLevelId = 0;
    bool _isNextLevel = false;
    bool _inputBlocked = false;
};
