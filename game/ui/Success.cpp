/*
 * Presents the result of a won battle and passes the player's choice on. getUIChildren copies the
 * level id, stars and score out of the battle and fills the texts; once the panel has come in, the
 * stars, their sounds and the score roll start together. The buttons stay sealed until the star
 * animation reports its end. Either button only records the choice in _next, and GiftBoxFree
 * receives it after the panel has left.
 */
#include "game/ui/Success.h"

#include "game/ui/BattleHud.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/base/Director.h"
#include "engine/ui/LayoutAnimationSet.h"
#include "game/battle/flow/Level.h"
#include "game/battle/model/Battle.h"
#include "game/core/Constant.h"
#include "game/core/ui/LabelScrollHelper.h"
#include "game/ui/DropText.h"
#include "game/ui/GiftBoxFree.h"
#include "game/ui/PanelStage.h"

#include <algorithm>
#include <array>

namespace {

// The headline praises by the stars won.
constexpr std::array<const char*, 4> kHeadlines = {"Level complete!", "Level complete!",
                                                   "Great job!", "Perfect!"};

// Counts only stars beyond the earlier best: 3 after 1 gives "+2 new stars", 2 after 2 gives "No
// new stars this time". A negative previous count is taken as 0, so a first star reads "+1 new
// star".
std::string earnedText(int stars, int previousStars) {
    const int added = stars - std::max(0, previousStars);
    if (added <= 0) {
        return "No new stars this time";
    }
    return "+" + std::to_string(added) + (added == 1 ? " new star" : " new stars");
}

} // namespace

void Success::show() {
    PanelStage::open(*getInstance(), kLayout);
}

engine::Widget* Success::star(int k) const {
    return child("node/background/star" + std::to_string(k));
}

void Success::getUIChildren(engine::Widget* root) {
    beginBinding(root);
    _next = 0;
    _starsDone = false;
    Battle* battle = Battle::getInstance();
    Level* level = battle ? battle->getLevel() : nullptr;
    _levelId = level ? level->getLevelId() : 0;
    _stars = battle ? battle->getBattleStar() : 0;
    _score = battle ? battle->getScore() : 0;
    bindButton("node/close", [this] { close(0); });
    bindButton("node/background/next", [this] { close(1); });
    // Level ids start above 10000: id 10012 is shown as 12.
    PanelStage::setText(child("node/title/titlelevel"), std::to_string(_levelId - 10000));
    PanelStage::setText(child("node/background/nowscore"), "0");
    PanelStage::setText(child("node/background/highestscor"),
                        std::to_string(level ? level->getMaxScore() : 0));
    const int previous = level ? level->getPrevioursStar() : 0;
    // The clamp keeps the index inside the four headlines whatever the battle reports.
    PanelStage::setText(child("node/background/headline"),
                        kHeadlines[size_t(std::clamp(_stars, 0, 3))]);
    PanelStage::setText(child("node/background/earned"), earnedText(_stars, previous));
    if (engine::Widget* bottom = child("node/bottom")) {
        bottom->setVisible(previous >= 1);
        PanelStage::setText(bottom->seekWidgetByName("tip"),
                            "Replay reward: " +
                                DropText::describe(Constant::getInstance()->getDropPerWin()));
    }
    _scoreRoller = LabelScrollHelper::create(child("node/background/nowscore"), nullptr);
    doInAction();
}

// Hides all three stars before the panel comes in; showStar later brings back just those won.
void Success::windowInActionExecute() {
    for (int k = 1; k <= 3; ++k) {
        if (engine::Widget* s = star(k)) {
            s->setVisible(false);
        }
    }
    PanelStage::playEffect(kWinSound);
}

void Success::windowInActionDoneExecute() {
    // Holds the panel until this method returns, whatever the calls below let go of.
    engine::RefPtr<Success> keep(this);
    auto* animations = root()->getLayoutAnimations();
    auto starsDone = [this] {
        _starsDone = true;
        unseal();
    };
    // If the animation is missing or does not start, its callback would not come and the buttons
    // would stay sealed, so it is called directly.
    if (!animations || !animations->play(kStarAnimation, starsDone)) {
        starsDone();
    }
    for (int k = 1; k <= _stars && k <= 3; ++k) {
        showStar(k);
    }
    if (_scoreRoller) {
        _scoreRoller->scrollToNum(_score);
    }
}

// A call that comes before the stars are done has no effect; starsDone sets the flag and calls
// again.
void Success::unseal() {
    // The buttons wait for the stars.
    if (_starsDone) {
        ButtonPanel::unseal();
    }
}

// Shows the star at once but delays its sound and sparkle: 0.01 s, 0.4 s and 0.7 s for stars 1 to
// 3. k must be in that range, as it indexes kStarDelays.
void Success::showStar(int k) {
    engine::Widget* s = star(k);
    if (!s) {
        return;
    }
    s->setVisible(true);
    engine::RefPtr<engine::Widget> target(s);
    engine::Director::getInstance()->getScheduler()->scheduleOnce(
        [target](float) {
            PanelStage::playEffect(kStarSound);
            // The sparkle goes on the scene, so that it outlives the panel's tree.
            auto particle = engine::ParticleSystem::create(kStarParticle);
            engine::Node* scene = PanelStage::runningScene();
            // The captured reference keeps the star itself alive, but it may have lost its parent
            // by now; without one there is no world position, so only the sound plays.
            if (particle && scene && target->getParent()) {
                particle->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
                particle->setAutoRemoveOnFinish(true);
                particle->setPosition(
                    target->getParent()->convertToWorldSpace(target->getPosition()));
                scene->addChild(particle.get(), kStarParticleZ);
            }
        },
        this, kStarDelays[k - 1], "star" + std::to_string(k));
}

void Success::close(int next) {
    _next = next;
    windowOutAction();
}

void Success::windowOutActionDoneExecute() {
    battleHud().removeHudFromTeach();
    GiftBoxFree::show(_next == 1, _levelId);
}
