#pragma once

#include "engine/anim/ArmatureAnimation.h"
#include "engine/anim/ArmatureData.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

#include <memory>
#include <vector>

namespace engine {

// A figure of the skeletal-animation stand-in: one sprite per part of its armature data,
// placed from the figure's centre, driven by its ArmatureAnimation on the figure's per-frame
// update (so it stands still while the figure is paused or off stage). Its size is the
// armature's size; its anchor is its centre.
class Armature : public Node {
public:
    // An armature name nobody registered gives an empty figure (and a log line).
    static RefPtr<Armature> create(const std::string& name);
    explicit Armature(ArmatureData* data);

    ArmatureAnimation* getAnimation() { return &_animation; }
    ArmatureData* getArmatureData() const { return _data.get(); }
    const std::string& getArmatureName() const;
    // The sprite of a part, or null.
    Sprite* getPart(const std::string& name) const;

    void onEnter() override;
    void onExit() override;
    void update(float delta) override;

    // Shows every part as the movement has it at `frame` (fractions between frames allowed).
    void showFrame(const ArmatureMovement& movement, float frame);
    // Every part back to its resting look.
    void showRest();

protected:
    ~Armature() override;

private:
    struct Part {
        const ArmaturePart* data;
        RefPtr<Sprite> sprite;
        std::string picture;
    };
    void setPicture(Part& part, const std::string& picture);
    void place(Part& part, const ArmatureKey& look);

    RefPtr<ArmatureData> _data;
    std::vector<Part> _parts;
    ArmatureAnimation _animation;
};

} // namespace engine
