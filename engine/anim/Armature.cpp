/*
 * Poses one sprite per part from keyed movements. showFrame and showRest both reduce a part to a
 * single ArmatureKey and pass it to place, which writes the sprite's picture, position, scale,
 * rotation and opacity. The per-frame update advances _animation, which refers back to this
 * figure. Each Part points into the armature data's parts list, so that list must not change while
 * the figure lives.
 */
#include "engine/anim/Armature.h"

#include "engine/anim/ArmatureDataManager.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float mix(float a, float b, float u) {
    return a + (b - a) * u;
}

// The look at `frame` between the surrounding keys of a sorted, non-empty list.
ArmatureKey lookAt(const std::vector<ArmatureKey>& keys, float frame) {
    // Finds the first key strictly after `frame`, so a frame that lands on a key uses that key,
    // and of several keys on one frame the last wins.
    auto next = std::upper_bound(keys.begin(), keys.end(), frame,
                                 [](float f, const ArmatureKey& k) { return f < float(k.frame); });
    if (next == keys.begin()) {
        return keys.front();
    }
    if (next == keys.end()) {
        return keys.back();
    }
    const ArmatureKey& from = *(next - 1);
    // Here from.frame <= frame < next->frame. With keys at 10 and 20, frame 15 gives 0.5 before
    // easing.
    float span = float(next->frame - from.frame);
    float u = ease(from.ease, span > 0 ? (frame - float(from.frame)) / span : 1.0f, from.easeParam);
    // The copy keeps the earlier key's picture, so pictures switch at a key while the numbers
    // blend.
    ArmatureKey look = from;
    look.offset =
        Vec2(mix(from.offset.x, next->offset.x, u), mix(from.offset.y, next->offset.y, u));
    look.scale = Vec2(mix(from.scale.x, next->scale.x, u), mix(from.scale.y, next->scale.y, u));
    look.rotation = mix(from.rotation, next->rotation, u);
    look.opacity = mix(from.opacity, next->opacity, u);
    return look;
}

} // namespace

RefPtr<Armature> Armature::create(const std::string& name) {
    RefPtr<ArmatureData> data = ArmatureDataManager::getInstance()->getArmatureData(name);
    if (!data) {
        ORCHARD_LOGW("anim", "no animation file registered an armature '%s'; the figure is empty",
                     name.c_str());
        // Empty data stands in for null because the constructor and getArmatureName dereference
        // it.
        data = ArmatureData::create(name);
    }
    return makeAutoreleased<Armature>(data.get());
}

Armature::Armature(ArmatureData* data) : _data(data), _animation(*this) {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(data->getSize());
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    for (const ArmaturePart& part : data->getParts()) {
        RefPtr<Sprite> sprite = Sprite::create();
        addChild(sprite.get(), part.zOrder);
        _parts.push_back(Part{&part, sprite, ""});
    }
    showRest();
}

Armature::~Armature() = default;

const std::string& Armature::getArmatureName() const {
    return _data->getName();
}

Sprite* Armature::getPart(const std::string& name) const {
    for (const Part& part : _parts) {
        if (part.data->name == name) {
            return part.sprite.get();
        }
    }
    return nullptr;
}

void Armature::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void Armature::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

void Armature::update(float delta) {
    RefPtr<Armature> keep(this); // Movement callbacks may remove the figure.
    _animation.update(delta);
}

void Armature::setPicture(Part& part, const std::string& picture) {
    if (picture == part.picture) {
        return;
    }
    // The name is stored even when it is unknown, so the failed lookup is not repeated every
    // frame; the sprite then gets an empty frame.
    part.picture = picture;
    auto it = _data->getPictures().find(picture);
    SpriteFrame frame;
    if (it != _data->getPictures().end()) {
        frame = SpriteFrameCache::getInstance()->getPicture(it->second);
    }
    part.sprite->setSpriteFrame(frame);
}

void Armature::place(Part& part, const ArmatureKey& look) {
    if (!look.picture.empty()) {
        setPicture(part, look.picture);
    }
    const Size& size = getContentSize();
    // With a size of 100 x 80, an offset of (10, -5) puts the sprite at (60, 35).
    part.sprite->setPosition(size.width / 2 + look.offset.x, size.height / 2 + look.offset.y);
    part.sprite->setScale(look.scale.x, look.scale.y);
    part.sprite->setRotation(look.rotation);
    // Back and elastic curves overshoot, so a mixed opacity can leave 0..255; converting that to
    // uint8_t without the clamp would be undefined or wrong.
    part.sprite->setOpacity(uint8_t(std::lround(std::clamp(look.opacity, 0.0f, 255.0f))));
}

void Armature::showRest() {
    for (Part& part : _parts) {
        ArmatureKey rest;
        rest.picture = part.data->picture;
        place(part, rest);
    }
}

void Armature::showFrame(const ArmatureMovement& movement, float frame) {
    for (Part& part : _parts) {
        auto it = movement.tracks.find(part.data->name);
        if (it == movement.tracks.end() || it->second.empty()) {
            // A default key also clears any offset, scale, rotation or opacity an earlier movement
            // left on this part.
            ArmatureKey rest;
            rest.picture = part.data->picture;
            place(part, rest);
        } else {
            place(part, lookAt(it->second, frame));
        }
    }
}

} // namespace engine
