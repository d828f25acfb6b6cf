#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "game/core/EventObserver.h"

#include <string>

class BattleBlockLevelDecrease;
class BattleBlockRemoveEvent;
class BattleRoachMoveEvent;
class Block;

// The view of a block (ice, snow, vines, mud, cockroach): a picture that follows the block's
// hits and its removal by itself, from the block events.
class BlockBehaviour : public engine::Node, public Event_NS::EventObserver {
public:
    // The view kind for the block; any other block (and none) gives a plain view.
    static engine::RefPtr<BlockBehaviour> create(Block* block);
    explicit BlockBehaviour(Block* block);

    virtual void playRemovePartical() {}
    virtual void runRemoveAction();
    virtual void runDecreaseLevelAction();

    Block* getBlock() const { return _block.get(); }
    engine::Node* getBlockSprite() const { return _picture.get(); }
    // The picture's file (sprites) or figure name, for tests and logs.
    const std::string& getPictureName() const { return _pictureName; }

protected:
    ~BlockBehaviour() override;
    virtual void initPicture();
    void setSpritePicture(const std::string& fileName);
    void setArmaturePicture(const std::string& movementAfterGrow = "");
    // A burst at the block's place on the board node, so the map does not clip it.
    void playBurst(engine::RefPtr<engine::Node> particle, const std::string& sound);
    void playPooledBurst(const std::string& particleFile, const std::string& sound);
    void playFileBurst(const std::string& particleFile, const std::string& sound);
    int elementId() const;

    engine::RefPtr<engine::Node> _picture;
    std::string _pictureName;

private:
    void onRemove(BattleBlockRemoveEvent* event);
    void onLevelDecrease(BattleBlockLevelDecrease* event);

    engine::RefPtr<Block> _block;
};

class IceBehaviour : public BlockBehaviour {
public:
    using BlockBehaviour::BlockBehaviour;
    void playRemovePartical() override { playPooledBurst("ice.plist", "403_ice_break.mp3"); }
};

class SnowBehaviour : public BlockBehaviour {
public:
    using BlockBehaviour::BlockBehaviour;
    void playRemovePartical() override { playPooledBurst("snow.plist", "404_snow_break.mp3"); }
};

class CirrusBehaviour : public BlockBehaviour {
public:
    using BlockBehaviour::BlockBehaviour;
    void playRemovePartical() override {
        playFileBurst("effects/cirrus.plist", "407_plant_break.mp3");
    }
};

class PurpleCirrusBehaviour : public BlockBehaviour {
public:
    using BlockBehaviour::BlockBehaviour;
    void playRemovePartical() override {
        playFileBurst("effects/purpleCirrus.plist", "407_plant_break.mp3");
    }

protected:
    void initPicture() override;
};

class MudBehaviour : public BlockBehaviour {
public:
    using BlockBehaviour::BlockBehaviour;
    void runRemoveAction() override;

protected:
    void initPicture() override;
};

class RoachBehaviour : public BlockBehaviour {
public:
    explicit RoachBehaviour(Block* block);
    void playRemovePartical() override {
        playPooledBurst("roachRemove.plist", "409_cockroach_dead.mp3");
    }

protected:
    void initPicture() override;

private:
    void onRoachMove(BattleRoachMoveEvent* event);
};
