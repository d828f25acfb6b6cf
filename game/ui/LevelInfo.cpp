/*
 * Fills a panel from a level's data and acts on the player's choice once the panel has left.
 * show() goes through getUI(), which stores the id and the level before the base class builds the
 * layout, because getUIChildren() reads both. The buttons record the choice in _infoType and start
 * the closing animation; windowOutActionDoneExecute() then enters the fight or opens the energy
 * shop. A level that is not found still gives a panel, with zeros and no target.
 */
#include "game/ui/LevelInfo.h"

#include "game/ui/BattleHud.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "game/battle/flow/Level.h"
#include "game/battle/flow/LevelManager.h"
#include "game/battle/model/LevelTarget.h"
#include "game/battle/model/LevelTargetRemove.h"
#include "game/battle/model/LevelTargetScore.h"
#include "game/economy/Player.h"
#include "game/flow/EnterFightEvent.h"
#include "game/tutorial/TeachManager.h"
#include "game/ui/BuyHealth.h"
#include "game/ui/PanelStage.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr const char* kPanel = "positionpanel";
constexpr const char* kTag = "ui";
// The target panel of each level kind, and the child that shows a target score.
struct TargetPanel {
    const char* name;
    const char* scoreChild;
};
// Indexed by Level::getLevelType(), so the order must match the level kinds 0 to 5, and the loop
// in fillTarget() counts on six rows. A null second field means the panel has no score text; kinds
// 0 and 3 have one.
constexpr TargetPanel kTargetPanels[] = {
    {"getscorepanel", "scoretext"}, {"cancelpanel", nullptr},  {"killbugs", nullptr},
    {"timescorepanel", "score"},    {"collectpanel", nullptr}, {"cancelallpanel", nullptr},
};

} // namespace

void LevelInfo::show(int levelId) {
    LevelInfo* info = getInstance();
    // A panel that is already up keeps the level it was opened for.
    if (info->isBuilt() || !PanelStage::runningScene()) {
        return;
    }
    if (engine::Widget* root = info->getUI(kLayout, levelId)) {
        PanelStage::place(root, PanelStage::runningScene(), 0, PanelStage::kNoTag);
    }
}

engine::Widget* LevelInfo::getUI(const std::string& layoutFile, int levelId) {
    _levelId = levelId;
    _level = LevelManager::getInstance()->getLevelByLevelId(levelId);
    return BaseUI::getUI(layoutFile);
}

void LevelInfo::getUIChildren(engine::Widget* root) {
    beginBinding(root);
    // Reset on each opening, because the panel object is reused and an earlier "start" must not
    // count as this opening's choice.
    _infoType = kClosed;
    engine::Widget* panel = PanelStage::find(root, kPanel);
    bindButton(std::string(kPanel) + "/close", [this] {
        _infoType = kClosed;
        windowOutAction();
    });
    bindButton(std::string(kPanel) + "/start", [this] {
        _infoType = kStarted;
        windowOutAction();
    });
    if (panel) {
        fillLevel(panel);
        fillTarget(panel);
    }
    addToTeach();
    doInAction();
}

void LevelInfo::fillLevel(engine::Widget* panel) {
    // The number shown is the id less 10000: id 10012 reads as 12.
    PanelStage::setText(PanelStage::find(panel, "background/level"),
                        std::to_string(_levelId - 10000));
    const int best = _level ? _level->getMaxScore() : 0;
    PanelStage::setText(PanelStage::find(panel, "background/highestscore"), std::to_string(best));
    const int stars = _level ? _level->getStar() : 0;
    for (int k = 1; k <= 3; ++k) {
        const std::string name =
            "background/star" + std::to_string(k) + "back/star" + std::to_string(k);
        if (engine::Widget* star = PanelStage::find(panel, name)) {
            // With 2 stars, k = 1 and 2 are shown and k = 3 is hidden.
            star->setVisible(k <= stars);
        }
    }
}

void LevelInfo::fillTarget(engine::Widget* panel) {
    // A missing level gets -1, which matches no row: all six panels are hidden and the range check
    // below returns before _level is used.
    const int kind = _level ? _level->getLevelType() : -1;
    for (int i = 0; i < 6; ++i) {
        if (engine::Widget* target = PanelStage::find(panel, kTargetPanels[i].name)) {
            target->setVisible(i == kind);
        }
    }
    if (kind < 0 || kind > 5) {
        return;
    }
    engine::Widget* target = PanelStage::find(panel, kTargetPanels[kind].name);
    LevelTarget* levelTarget = _level->getLevelTarget();
    if (kTargetPanels[kind].scoreChild) {
        // A target that is not a score target, or is null, shows 0.
        auto* score = dynamic_cast<LevelTargetScore*>(levelTarget);
        PanelStage::setText(PanelStage::find(target, kTargetPanels[kind].scoreChild),
                            std::to_string(score ? score->getScore() : 0));
    } else if (kind == 2) {
        // Kind 2 shows one fixed element and does not look at the level's target entries.
        putRole(PanelStage::find(target, "Image_7"), kBugElement);
    } else if (auto* remove = dynamic_cast<LevelTargetRemove*>(levelTarget)) {
        const auto& entries = remove->getRemoveTargetDatas();
        if (kind != 1) {
            fillCollectFrames(target, entries);
        } else if (!entries.empty()) {
            // The ice panel has one frame, for the first target.
            putRole(PanelStage::find(target, "targetframe"), entries.front().targetId);
        }
    }
}

// The layout lays out as many frames as a level may have targets; the level's own targets
// take the first of them, centred on the row, and the others are hidden.
void LevelInfo::fillCollectFrames(engine::Widget* target,
                                  const std::vector<LevelTargetRemove::RemoveTargetData>& entries) {
    std::vector<engine::Widget*> frames;
    // Counted without a log line for the first one missing: that one ends the row.
    while (engine::Widget* frame =
               target ? target->seekWidgetByName("targetframe" + std::to_string(frames.size() + 1))
                      : nullptr) {
        frames.push_back(frame);
    }
    if (frames.empty()) {
        return;
    }
    if (entries.size() > frames.size()) {
        ORCHARD_LOGW(kTag, "level %d has %zu targets; its information shows the first %zu",
                     _levelId, entries.size(), frames.size());
    }
    // Both limits count: entries beyond the last frame are not shown, and frames beyond the last
    // entry are hidden.
    const size_t shown = std::min(entries.size(), frames.size());
    const float left = frames.front()->getPositionX();
    const float right = frames.back()->getPositionX();
    // The distance between neighbouring frames, taken from the outer two before the loop moves
    // them. A single frame has no neighbour, so 0 is used instead of dividing by zero.
    const float pitch = frames.size() > 1 ? (right - left) / float(frames.size() - 1) : 0.0f;
    const float middle = (left + right) / 2;
    for (size_t k = 0; k < frames.size(); ++k) {
        frames[k]->setVisible(k < shown);
        if (k < shown) {
            // Frames at x = 100, 200, 300 and 400 give a pitch of 100 and a middle of 250. Two
            // targets then stand at 250 - 0.5 * 100 = 200 and 250 + 0.5 * 100 = 300; a single
            // target stands at 250.
            frames[k]->setPositionX(middle + (float(k) - float(shown - 1) / 2) * pitch);
            putRole(frames[k], entries[k].targetId);
            PanelStage::setText(PanelStage::find(frames[k], "count"),
                                std::to_string(entries[k].initialCount));
        }
    }
}

// Puts the element's picture in the middle of the frame, at half its content size. A missing frame
// or picture is skipped, so callers can pass the result of a search that found nothing.
void LevelInfo::putRole(engine::Widget* frame, int elementId) {
    engine::RefPtr<engine::Node> role = battleHud().createRole(elementId);
    if (!frame || !role) {
        return;
    }
    role->setPosition(
        engine::Vec2(frame->getContentSize().width / 2, frame->getContentSize().height / 2));
    frame->addChild(role.get());
}

void LevelInfo::addToTeach() {
    if (engine::Widget* start = child(std::string(kPanel) + "/start")) {
        TeachManager::getInstance()->addTeachWidget(start, kTeachName);
    }
}

void LevelInfo::removeFromTeach() {
    if (engine::Widget* start = child(std::string(kPanel) + "/start")) {
        TeachManager::getInstance()->removeTeachWidget(start);
    }
}

void LevelInfo::windowOutActionDoneExecute() {
    // Done before the choice is looked at, so the start button leaves the tutorial whether the
    // panel was closed or started.
    removeFromTeach();
    if (_infoType != kStarted) {
        return;
    }
    // One energy is enough to enter. With none the shop opens and no fight event is sent, so the
    // player has to choose the level again.
    if (Player::getInstance()->getEnergy() < 1) {
        BuyHealth::show(kShopZOrder);
    } else {
        EnterFightEvent::create(_levelId)->happen();
    }
}
