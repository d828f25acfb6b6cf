#include "engine/scene/Sprite.h"

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/QuadBuilder.h"

namespace engine {

RefPtr<Sprite> Sprite::create() {
    return makeAutoreleased<Sprite>();
}

RefPtr<Sprite> Sprite::create(const std::string& fileName) {
    RefPtr<Sprite> sprite = create();
    sprite->setTexture(fileName);
    return sprite;
}

RefPtr<Sprite> Sprite::createWithTexture(Texture2D* texture) {
    RefPtr<Sprite> sprite = create();
    sprite->setTexture(texture);
    return sprite;
}

RefPtr<Sprite> Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    RefPtr<Sprite> sprite = createWithTexture(texture);
    // Must follow the texture, because setTexture resets the rectangle to the whole picture.
    sprite->setTextureRect(rect);
    return sprite;
}

Sprite::Sprite() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

void Sprite::setTexture(Texture2D* texture) {
    _texture = texture;
    Size size = texture ? texture->getContentSize() : Size();
    setTextureRect(Rect(0, 0, size.width, size.height));
}

void Sprite::setTexture(const std::string& fileName) {
    SpriteFrame frame = SpriteFrameCache::getInstance()->getPicture(fileName);
    if (!frame) {
        ORCHARD_LOGW("scene", "sprite picture '%s' is missing; the sprite stays empty",
                     fileName.c_str());
    }
    setSpriteFrame(frame);
}

void Sprite::setSpriteFrame(const SpriteFrame& frame) {
    _texture = frame.texture;
    setTextureRect(frame.rect);
}

void Sprite::setTextureRect(const Rect& rect) {
    _rect = rect;
    setContentSize(rect.size);
}

void Sprite::draw(Renderer& renderer, const AffineTransform& transform, const DisplayState& state) {
    if (!_texture || _rect.size.width <= 0 || _rect.size.height <= 0) {
        return;
    }
    // The rectangle is in design units, like the texture's content size.
    float w = _texture->getContentSize().width;
    float h = _texture->getContentSize().height;
    Rect uv(_rect.origin.x / w, _rect.origin.y / h, _rect.size.width / w, _rect.size.height / h);
    if (_flipX) {
        uv.origin.x += uv.size.width;
        uv.size.width = -uv.size.width;
    }
    if (_flipY) {
        uv.origin.y += uv.size.height;
        uv.size.height = -uv.size.height;
    }
    Quad quad =
        QuadBuilder::make(transform, Rect(0, 0, _rect.size.width, _rect.size.height), uv, state);
    renderer.drawQuad(_texture.get(), _blend, quad);
}

} // namespace engine
