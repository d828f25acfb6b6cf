/*
 * Shows the board's blocks as nodes that follow their model through battle events. create() picks
 * a view class from the block's runtime type and then has it load its picture, a still sprite or
 * an armature named after the element id. Each view hears the events of all blocks and reacts only
 * to those carrying its own block. Subclasses change the look or the reaction by overriding the
 * picture and action methods.
 */
#include "game/battle/view/BlockBehaviour.h"

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/MoveTo.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/RotateTo.h"
#include "engine/action/Sequence.h"
#include "engine/anim/Armature.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "game/battle/flow/ProcessStepResetBlocks.h"
#include "game/battle/model/BattleBlockLevelDecrease.h"
#include "game/battle/model/BattleBlockRemoveEvent.h"
#include "game/battle/model/BattleRoachMoveEvent.h"
#include "game/battle/model/Block.h"
#include "game/battle/model/BlockRemoveHandler.h"
#include "game/battle/model/Cirrus.h"
#include "game/battle/model/Grid.h"
#include "game/battle/model/Ice.h"
#include "game/battle/model/Mud.h"
#include "game/battle/model/PurpleCirrus.h"
#include "game/battle/model/Roach.h"
#include "game/battle/model/Snow.h"
#include "game/battle/view/BattleEffects.h"
#include "game/battle/view/BoardGeometry.h"
#include "game/battle/view/FruitBehavour.h"
#include "game/battle/view/SoundAndMusicManager.h"
#include "game/core/EventCenter.h"

using engine::RefPtr;
using engine::Vec2;

namespace {
template <typename View>
RefPtr<BlockBehaviour> make(Block* block) {
    return engine::makeAutoreleased<View>(block);
}

// The first matching cast wins, so a type deriving from another one in this list has to be tested
// ahead of it. A block that matches none gets the plain view.
RefPtr<BlockBehaviour> makeView(Block* block) {
    if (dynamic_cast<Ice*>(block)) {
        return make<IceBehaviour>(block);
    }
    if (dynamic_cast<Roach*>(block)) {
        return make<RoachBehaviour>(block);
    }
    if (dynamic_cast<Snow*>(block)) {
        return make<SnowBehaviour>(block);
    }
    if (dynamic_cast<PurpleCirrus*>(block)) {
        return make<PurpleCirrusBehaviour>(block);
    }
    if (dynamic_cast<Cirrus*>(block)) {
        return make<CirrusBehaviour>(block);
    }
    if (dynamic_cast<Mud*>(block)) {
        return make<MudBehaviour>(block);
    }
    return make<BlockBehaviour>(block);
}
} // namespace

RefPtr<BlockBehaviour> BlockBehaviour::create(Block* block) {
    RefPtr<BlockBehaviour> view = makeView(block);
    // Called after construction because a virtual call inside the base constructor would not reach
    // the subclass's picture.
    view->initPicture();
    return view;
}

BlockBehaviour::BlockBehaviour(Block* block) : _block(block) {
    Event_NS::EventCenter* centre = Event_NS::EventCenter::getInstance();
    centre->addObserver(this, &BlockBehaviour::onRemove);
    centre->addObserver(this, &BlockBehaviour::onLevelDecrease);
}

BlockBehaviour::~BlockBehaviour() = default;

// Without a block the id is 0, which makes the plain picture's name images/0.png.
int BlockBehaviour::elementId() const {
    return _block ? static_cast<int>(_block->getElementId()) : 0;
}

void BlockBehaviour::initPicture() {
    setSpritePicture("images/" + std::to_string(elementId()) + ".png");
}

void BlockBehaviour::setSpritePicture(const std::string& fileName) {
    // The old picture must leave the tree before the member is overwritten, or it would stay a
    // child and be drawn along with the new one.
    if (_picture) {
        _picture->removeFromParent();
    }
    _pictureName = fileName;
    _picture = engine::Sprite::create(fileName);
    addChild(_picture.get());
}

// Plays the first movement once and then "normal", or "normal" straight away when the name is
// empty. It takes no earlier picture off, so it is meant for a view that has none yet.
void BlockBehaviour::setArmaturePicture(const std::string& firstMovement) {
    const std::string id = std::to_string(elementId());
    RefPtr<engine::Armature> figure = FruitBehavour::createArmature(id, id);
    if (firstMovement.empty()) {
        figure->getAnimation()->play("normal");
    } else {
        figure->getAnimation()->playWithNames({firstMovement, "normal"});
    }
    _pictureName = id;
    _picture = figure;
    addChild(figure.get());
}

void BlockBehaviour::onRemove(BattleBlockRemoveEvent* event) {
    if (event->getBlock() == _block.get()) {
        runRemoveAction();
    }
}

void BlockBehaviour::onLevelDecrease(BattleBlockLevelDecrease* event) {
    if (event->getBlock() == _block.get()) {
        runDecreaseLevelAction();
    }
}

void BlockBehaviour::runRemoveAction() {
    runAction(engine::RemoveSelf::create());
}

void BlockBehaviour::runDecreaseLevelAction() {
    playRemovePartical();
    BlockRemoveHandler* handler = _block->getRemoveHandler();
    const int level = handler ? handler->getCurrentLevel() : 0;
    // The tens of the element id are kept and the units become the level: id 23 at level 2 gives 2
    // + 20, so images/22.png. At level 0, or with no handler, the picture stays as it is.
    if (level >= 1) {
        setSpritePicture("images/" + std::to_string(level + (elementId() / 10) * 10) + ".png");
    }
}

void BlockBehaviour::playBurst(RefPtr<engine::Node> particle, const std::string& sound) {
    // Played before the checks below, so the sound is heard even when no particle can be shown.
    SoundAndMusicManager::getInstance()->playEffect(sound);
    // Cell layer, clipping node, board.
    engine::Node* board =
        getParent() && getParent()->getParent() ? getParent()->getParent()->getParent() : nullptr;
    if (!particle || !board) {
        return;
    }
    // A particle system takes itself off the board when it finishes, as nothing here keeps track
    // of it.
    if (auto* system = dynamic_cast<engine::ParticleSystem*>(particle.get())) {
        system->setAutoRemoveOnFinish(true);
    }
    // The view's position is in its parent's space, so the parent converts it to world space and
    // the board brings it into its own. Being a child of the board, the burst outlives this view
    // and is not cut by the clipping node.
    particle->setPosition(
        board->convertToNodeSpace(getParent()->convertToWorldSpace(getPosition())));
    board->addChild(particle.get(), 100);
}

void BlockBehaviour::playPooledBurst(const std::string& particleFile, const std::string& sound) {
    playBurst(BattleEffects::getInstance()->getParticalSystemByFileName(particleFile), sound);
}

void BlockBehaviour::playFileBurst(const std::string& particleFile, const std::string& sound) {
    playBurst(engine::ParticleSystem::create(particleFile), sound);
}

void PurpleCirrusBehaviour::initPicture() {
    setArmaturePicture("grow");
}

// The sound belongs to loading the picture, so each mud view plays it once when created.
void MudBehaviour::initPicture() {
    setArmaturePicture("grow");
    SoundAndMusicManager::getInstance()->playEffect("401_mud_grow.mp3");
}

void MudBehaviour::runRemoveAction() {
    SoundAndMusicManager::getInstance()->playEffect("402_mud_break.mp3");
    // The cast relies on the picture still being the armature set by initPicture().
    auto* figure = static_cast<engine::Armature*>(_picture.get());
    figure->getAnimation()->play("break");
    // The wait lasts as long as the "break" movement; removing the node at once would take the
    // armature away before it is seen breaking.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(FruitBehavour::movementDuration(figure, "break")),
        engine::RemoveSelf::create()));
}

RoachBehaviour::RoachBehaviour(Block* block) : BlockBehaviour(block) {
    Event_NS::EventCenter::getInstance()->addObserver(this, &RoachBehaviour::onRoachMove);
}

void RoachBehaviour::initPicture() {
    setArmaturePicture();
}

void RoachBehaviour::onRoachMove(BattleRoachMoveEvent* event) {
    // Moves of other roaches are skipped, and so is an event without a target grid.
    if (event->getRoach() != getBlock() || !event->getGrid()) {
        return;
    }
    auto* figure = static_cast<engine::Armature*>(_picture.get());
    figure->getAnimation()->play("move");
    SoundAndMusicManager::getInstance()->playEffect("408_cockroach_move.mp3");
    const Vec2 target =
        BoardGeometry::convertGridPositionToGLPosition(event->getGrid()->getPosition());
    const Vec2 p = getPosition();
    // Heading 0 serves a move straight up and also any move that is not along one axis. With grids
    // 76 apart, going from (76, 0) to (0, 0) gives -90, and from (0, 76) to (0, 0) gives 180. The
    // shared coordinate is compared exactly, so it has to be the same float on both sides.
    float heading = 0;
    if (target.x == p.x && target.y < p.y) {
        heading = 180;
    } else if (target.x < p.x && target.y == p.y) {
        heading = -90;
    } else if (target.x > p.x && target.y == p.y) {
        heading = 90;
    }
    // Turn and move split the reset step's duration, 0.25 + 0.75 = 1, so the roach arrives just as
    // that time ends. Changing one share means changing the other.
    const float d = ProcessStepResetBlocks::kBlockResetActionDuration;
    // The callback keeps its own reference, so the armature stays valid even if the view's picture
    // is replaced while the sequence runs.
    RefPtr<engine::Armature> held(figure);
    runAction(engine::Sequence::create(engine::RotateTo::create(0.25f * d, heading),
                                       engine::MoveTo::create(0.75f * d, target),
                                       engine::CallFunc::create([held] {
                                           held->getAnimation()->playWithNames({"move", "normal"});
                                       })));
}
