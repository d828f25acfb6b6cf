/*
 * Builds and runs the map screen: the scrolling level map at the back, the header with stars, gold
 * and energy in front. createScene() builds it once; resetUI() fills the header and subscribes to
 * the player's events, which then keep it current. MainScene reports entering and leaving. After a
 * win the stored event feeds a chain begun by showGetHealthyAndGold(): rewards fly to the header,
 * the scarecrow walks to its place, and the next level's button is pressed if that was asked for.
 * Touch input is blocked while the chain runs.
 */
#include "game/ui/Main.h"

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/MoveTo.h"
#include "engine/action/Sequence.h"
#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureAnimation.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/base/Director.h"
#include "engine/base/SingletonRef.h"
#include "engine/scene/Scene.h"
#include "game/battle/flow/LevelManager.h"
#include "game/core/EventCenter.h"
#include "game/core/ui/LayoutUtil.h"
#include "game/core/ui/UtilScrollView.h"
#include "game/economy/BuffReminderTimeChangeEvent.h"
#include "game/economy/Drop.h"
#include "game/economy/Player.h"
#include "game/economy/PlayerBuffEffectEvent.h"
#include "game/economy/PlayerBuffRemoveEvent.h"
#include "game/economy/PlayerEnergyChangeEvent.h"
#include "game/economy/PlayerEnergyTimerChangeEvent.h"
#include "game/economy/PlayerLevelChangeEvent.h"
#include "game/economy/PlayerLevelWinEvent.h"
#include "game/economy/PlayerMoneyChangeEvent.h"
#include "game/tutorial/EnterMainSceneEvent.h"
#include "game/ui/BuyGold.h"
#include "game/ui/BuyHealth.h"
#include "game/ui/InputBlocker.h"
#include "game/ui/MapHeaderCover.h"
#include "game/ui/Options.h"
#include "game/ui/PanelStage.h"
#include "game/ui/SelectButton.h"
#include "game/ui/SelectLevel.h"

namespace {

engine::SingletonRef<Main> s_main;
constexpr int kGold = 1;
constexpr int kHeartMax = 10;
constexpr int kUnlimitedEnergyBuff = 1;
constexpr float kRewardFlight = 1.0f;
constexpr float kScarecrowWalk = 2.0f;
const engine::Vec2 kRewardStart(50, 50);

// The map scene tells the screen when it comes and goes.
class MainScene : public engine::Scene {
public:
    void onEnter() override {
        engine::Scene::onEnter();
        // Asks for an existing screen only, so a scene that enters or leaves after
        // releaseInstance() does not make a new one.
        if (Main* main = Main::getInstanceIfAny()) {
            main->onSceneEnter();
        }
    }
    // The reverse order of onEnter(): the screen is told before the base class leaves the scene.
    void onExit() override {
        if (Main* main = Main::getInstanceIfAny()) {
            main->onSceneExit();
        }
        engine::Scene::onExit();
    }
};

int gold() {
    return Player::getInstance()->getMoneyCountByType(kGold);
}

engine::Scheduler* scheduler() {
    return engine::Director::getInstance()->getScheduler();
}

} // namespace

Main* Main::getInstance() {
    return s_main.getOrCreate([] { return new Main(); });
}

Main* Main::getInstanceIfAny() {
    return s_main.get();
}

void Main::releaseInstance() {
    s_main.reset();
}

Main::Main() = default;

// Undoes what would outlive the screen: the timers aimed at it, the map's callback that captured
// `this`, and the touch block it still holds if the chain after a win was cut short.
Main::~Main() {
    scheduler()->unscheduleAllForTarget(this);
    if (SelectLevel* map = SelectLevel::getInstanceIfAny()) {
        map->setCoverParts(nullptr);
    }
    if (_inputBlocked) {
        InputBlocker::unblock();
    }
}

engine::Widget* Main::headerChild(const std::string& path) const {
    return PanelStage::find(_header.get(), "titlebuttonpanel/" + path);
}

// Later calls return the scene already built and ignore `layoutFile`. The scene must exist before
// setChooseLevels(), which adds the map to it. If the layout cannot be loaded, the scene still
// comes back with the map but without a header.
engine::Scene* Main::createScene(const std::string& layoutFile) {
    if (_scene) {
        return _scene.get();
    }
    _scene = engine::makeAutoreleased<MainScene>();
    setChooseLevels();
    engine::RefPtr<engine::Widget> root = LayoutUtil::createUIWithLayoutFile(layoutFile);
    if (root) {
        placeHeader(root.get());
        _scene->addChild(root.get(), 10);
        resetUI(root.get());
    }
    const engine::Size win = PanelStage::winSize();
    if (auto leaves = engine::ParticleSystem::create(kLeafParticle)) {
        leaves->setPosition(engine::Vec2(win.width * 3 / 4, win.height));
        // Over the map but under the header and every pop-up, which come later at the same
        // or a higher order: leaves drifting over a shop's prices read as a fault.
        _scene->addChild(leaves.get(), kLeavesZOrder);
    }
    return _scene.get();
}

// Centres the header in a wider window and pins it to the left edge in a narrower one: a header
// 640 wide starts at x = 160 in a window 960 wide, and at 0 in one 600 wide. Its top edge meets
// the top of the window.
void Main::placeHeader(engine::Widget* root) {
    const engine::Size win = PanelStage::winSize();
    const engine::Size size = root->getContentSize();
    root->setAnchorPoint(engine::Vec2(0, 0));
    root->setPosition(
        engine::Vec2(std::max(0.0f, (win.width - size.width) / 2), win.height - size.height));
}

// Puts the current stars, gold and energy in the header and then subscribes. The events report
// later changes, so the first values have to be read here.
void Main::resetUI(engine::Widget* root) {
    _header = root;
    _headerPanel = PanelStage::find(root, "titlebuttonpanel");
    PanelStage::setText(headerChild("starbutton/starlabel"),
                        std::to_string(LevelManager::getInstance()->getTotalStar()));
    PanelStage::setText(headerChild("goldbutton/goldlabel"), std::to_string(gold()));
    if (engine::Widget* add = headerChild("healthbutton/addhealth")) {
        add->setTouchEnabled(true);
        add->addClickEventListener([](engine::Ref*) { BuyHealth::show(0, BuyHealth::kMapTag); });
    }
    if (engine::Widget* add = headerChild("goldbutton/addgold")) {
        add->setTouchEnabled(true);
        add->addClickEventListener([](engine::Ref*) { BuyGold::show(); });
    }
    setHealthyContent(Player::getInstance()->getEnergy());
    addObservers();
}

void Main::addObservers() {
    auto* centre = Event_NS::EventCenter::getInstance();
    // Clears earlier subscriptions, so running resetUI() again does not leave two observers for
    // one event.
    centre->removeAllObserver(this);
    centre->addObserver<PlayerEnergyChangeEvent>(this, [this](PlayerEnergyChangeEvent*) {
        setHealthyContent(Player::getInstance()->getEnergy());
    });
    centre->addObserver<PlayerEnergyTimerChangeEvent>(
        this,
        [this](PlayerEnergyTimerChangeEvent* e) { showNormalCountdown(e->getRemainderSecond()); });
    centre->addObserver<BuffReminderTimeChangeEvent>(this, [this](BuffReminderTimeChangeEvent* e) {
        showBuffCountdown(static_cast<int>(e->getRemainderSecound()));
    });
    centre->addObserver<PlayerMoneyChangeEvent>(this, [this](PlayerMoneyChangeEvent*) {
        PanelStage::setText(headerChild("goldbutton/goldlabel"), std::to_string(gold()));
    });
    centre->addObserver<PlayerLevelChangeEvent>(this, [](PlayerLevelChangeEvent* e) {
        // The map is not created for this: without one there is no cloud or button to refresh.
        if (SelectLevel* map = SelectLevel::getInstanceIfAny()) {
            map->updateCloud();
            if (SelectButton* button = map->getButtonOfLevel(e->getLevelId())) {
                button->showButtonWithType();
            }
        }
    });
    centre->addObserver<PlayerLevelWinEvent>(this, [this](PlayerLevelWinEvent* e) {
        PanelStage::setText(headerChild("starbutton/starlabel"), std::to_string(e->getTotalStar()));
        // The star label changes at once, but the rewards wait here until showGetHealthyAndGold()
        // lets them fly.
        _winEvent = e;
    });
    // A buff that comes or goes switches the label between a number and kUnlimitedText and swaps
    // the two timers, so the whole energy display is set again.
    centre->addObserver<PlayerBuffEffectEvent>(this, [this](PlayerBuffEffectEvent*) {
        setHealthyContent(Player::getInstance()->getEnergy());
    });
    centre->addObserver<PlayerBuffRemoveEvent>(this, [this](PlayerBuffRemoveEvent*) {
        setHealthyContent(Player::getInstance()->getEnergy());
    });
}

void Main::setChooseLevels() {
    _scrollView = UtilScrollView::create(UtilScrollView::kVertical, engine::Size(0, kScrollHeight));
    SelectLevel* map = SelectLevel::getInstance();
    // The map is shared and may still hang in an earlier scroll view; a node has one parent, so it
    // is detached before it is added.
    map->removeFromParent();
    _scrollView->addChild(map);
    _scene->addChild(_scrollView.get(), 0);
    map->setCoverParts([this] { return headerParts(); });
    map->initSelectLevel();
}

// Empty until resetUI() has found the header panel, since the map gets this callback before the
// header is built.
std::vector<engine::Rect> Main::headerParts() const {
    return _headerPanel ? MapHeaderCover::partsOf(*_headerPanel) : std::vector<engine::Rect>();
}

// Sets the whole energy display from one value and the buff. Without the buff, energy 4 shows "4"
// and the normal timer, 0 also shows the add button, and 10 hides the timer panel. With the buff,
// the label shows kUnlimitedText and the buff timer is visible whatever the energy.
void Main::setHealthyContent(int energy) {
    if (engine::Widget* add = headerChild("healthbutton/addhealth")) {
        add->setVisible(energy < 1);
    }
    engine::Widget* panel = headerChild("Image_19");
    engine::Widget* normal = headerChild("Image_19/healthtimer");
    engine::Widget* buff = headerChild("Image_19/healthtimer24hours");
    const bool unlimited = Player::getInstance()->getBuff(kUnlimitedEnergyBuff) != nullptr;
    if (panel) {
        // At or above the maximum nothing is on its way: no countdown to show.
        panel->setVisible(unlimited || energy < kHeartMax);
    }
    if (normal) {
        normal->setVisible(!unlimited);
    }
    if (buff) {
        buff->setVisible(unlimited);
    }
    PanelStage::setText(headerChild("healthbutton/healthlabel"),
                        unlimited ? kUnlimitedText : std::to_string(energy));
}

// 125 seconds splits into 2 minutes and 5 seconds.
void Main::showNormalCountdown(int seconds) {
    PanelStage::setText(headerChild("Image_19/healthtimer/min"),
                        PanelStage::twoDigits(seconds / 60));
    PanelStage::setText(headerChild("Image_19/healthtimer/second"),
                        PanelStage::twoDigits(seconds % 60));
}

// 7384 seconds splits into 2 hours (7384 / 3600), 3 minutes (the remaining 184 / 60) and 4
// seconds.
void Main::showBuffCountdown(int seconds) {
    const std::string timer = "Image_19/healthtimer24hours/";
    PanelStage::setText(headerChild(timer + "AtlasLabel_24"),
                        PanelStage::twoDigits(seconds / 3600));
    PanelStage::setText(headerChild(timer + "AtlasLabel_24_0"),
                        PanelStage::twoDigits(seconds % 3600 / 60));
    PanelStage::setText(headerChild(timer + "AtlasLabel_24_1"),
                        PanelStage::twoDigits(seconds % 60));
}

// Runs at each entry of the scene, so the scroll follows the _nextLevelId set by then. The options
// opened here are taken away again in onSceneExit().
void Main::onSceneEnter() {
    EnterMainSceneEvent::create()->happen();
    Options::open(_scene.get(), false, kOptionsZOrder, kOptionsTag);
    scrollToLevel();
}

void Main::onSceneExit() {
    if (_scene) {
        _scene->removeChildByTag(kOptionsTag);
    }
    Options::getInstance()->remove();
}

// Begins the chain after a win: the flights, then moveToNextLevel(), then startNextLevel(), which
// gives back the touch block taken here. With no win stored there are no flights, but the rest
// follows after the same wait.
void Main::showGetHealthyAndGold() {
    engine::RefPtr<Main> keep(this);
    // The flag records that this screen holds a block. A second call must not take another,
    // because startNextLevel() gives back just one.
    if (!_inputBlocked) {
        InputBlocker::block();
        _inputBlocked = true;
    }
    if (_winEvent) {
        SelectLevel* map = SelectLevel::getInstance();
        SelectButton* button = map->getButtonOfLevel(_winEvent->getLevelId());
        const engine::Vec2 from =
            button ? button->convertToWorldSpace(kRewardStart) : engine::Vec2();
        for (const auto& drop : _winEvent->getLevelRewards()) {
            if (drop->getType() == Drop::kEnergy) {
                // The current energy is taken to include the reward already. With 5 now and a drop
                // of 2, the label goes back to 3 and returns to 5 when the flight lands; gold
                // works the same way.
                const int energy = Player::getInstance()->getEnergy();
                flyReward(from, headerChild("healthbutton/healthlabel"), kEnergyParticleTag,
                          energy - drop->getCount(), energy);
            } else if (drop->getType() == Drop::kMoney) {
                flyReward(from, headerChild("goldbutton/goldlabel"), kGoldParticleTag,
                          gold() - drop->getCount(), gold());
            }
        }
        // Cleared so that the next call does not fly the same rewards again.
        _winEvent = nullptr;
    }
    // Waits as long as a flight lasts, so the scarecrow does not set off before the rewards have
    // landed.
    scheduler()->scheduleOnce([this](float) { moveToNextLevel(); }, this, kRewardFlight,
                              "moveToNextLevel");
}

void Main::flyReward(const engine::Vec2& from, engine::Widget* label, int tag, int shownValue,
                     int trueValue) {
    if (!label || !_scene) {
        return;
    }
    PanelStage::setText(label, std::to_string(shownValue));
    // The landing callback holds its own reference, so the label still exists then even if the
    // header has been dropped.
    engine::RefPtr<engine::Widget> target(label);
    auto landed = engine::CallFunc::create([target, trueValue](engine::Node* particle) {
        PanelStage::setText(target.get(), std::to_string(trueValue));
        particle->removeFromParent();
    });
    engine::RefPtr<engine::ParticleSystem> particle =
        engine::ParticleSystem::create(kRewardParticle);
    // Without the particle effect an empty node makes the flight, so the label still gets its true
    // value at the end.
    engine::RefPtr<engine::Node> flyer =
        particle ? engine::RefPtr<engine::Node>(particle) : engine::Node::create();
    flyer->setPosition(from);
    _scene->addChild(flyer.get(), 10, tag);
    const engine::Vec2 to = label->convertToWorldSpace(
        engine::Vec2(label->getContentSize().width / 2, label->getContentSize().height / 2));
    flyer->runAction(engine::Sequence::create(engine::MoveTo::create(kRewardFlight, to), landed));
}

// Goes on to startNextLevel() in every case: after the walk, or at once when there is no scarecrow
// or it already stands in its place. Leaving that call out would keep touch input blocked.
void Main::moveToNextLevel() {
    SelectLevel* map = SelectLevel::getInstance();
    engine::Armature* scarecrow = map->getScarecrow();
    const engine::Vec2 place = map->getScarecrowPlace();
    if (!scarecrow || scarecrow->getPosition() == place) {
        startNextLevel();
        return;
    }
    // The callback's reference keeps the screen alive for as long as the walk can still call it.
    engine::RefPtr<Main> self(this);
    scarecrow->getAnimation()->play("jump");
    scarecrow->runAction(
        engine::Sequence::create(engine::MoveTo::create(kScarecrowWalk, place),
                                 engine::CallFunc::create([self] { self->startNextLevel(); })));
}

void Main::startNextLevel() {
    SelectLevel* map = SelectLevel::getInstance();
    if (engine::Armature* scarecrow = map->getScarecrow()) {
        scarecrow->getAnimation()->play("normal");
    }
    if (_isNextLevel) {
        // Cleared before the press is scheduled, so one request presses the button once.
        _isNextLevel = false;
        // Copied, so a later change of _nextLevelId does not redirect the press.
        const int next = _nextLevelId;
        // The press comes from a timer, so the touch block has been given back below before the
        // button acts. The map and the button are looked up again then, as either may be gone.
        scheduler()->scheduleOnce(
            [next](float) {
                if (SelectLevel* levels = SelectLevel::getInstanceIfAny()) {
                    if (SelectButton* button = levels->getButtonOfLevel(next)) {
                        button->buttonAction();
                    }
                }
            },
            this, 0.01f, "clickNextLevel");
    }
    if (_inputBlocked) {
        _inputBlocked = false;
        InputBlocker::unblock();
    }
}

// Aims halfway between the next level's button and the one before it, or at the earlier one when
// the next has no button. Without a next level, a map or an earlier button the view stays where it
// is.
void Main::scrollToLevel() {
    SelectLevel* map = SelectLevel::getInstanceIfAny();
    if (_nextLevelId == 0 || !map || !_scrollView) {
        return;
    }
    SelectButton* next = map->getButtonOfLevel(_nextLevelId);
    SelectButton* before = map->getButtonOfLevel(_nextLevelId - 1);
    if (!before) {
        return;
    }
    engine::Vec2 target =
        next ? (next->getPosition() + before->getPosition()) * 0.5f : before->getPosition();
    target = target + engine::Vec2(46, 0);
    const float low = PanelStage::winSize().height * 4 / 7;
    // In a window 1120 high, `low` is 640. A target at y = 1000 lies above 700, so the view jumps
    // to 1000 + 60 - 640 = 420; a target at 700 or lower jumps to 0.
    _scrollView->jumpToPoint(target.y > low + 60 ? target.y + 60 - low : 0.0f);
}
