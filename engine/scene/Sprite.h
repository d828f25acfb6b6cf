#pragma once

#include "engine/render/RenderTypes.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {

// A picture (or a rectangle of one) centred on its anchor. A picture that cannot be loaded
// gives an empty sprite that draws nothing (the log says which picture).
class Sprite : public Node {
public:
    static RefPtr<Sprite> create();
    static RefPtr<Sprite> create(const std::string& fileName);
    static RefPtr<Sprite> createWithTexture(Texture2D* texture);
    static RefPtr<Sprite> createWithTexture(Texture2D* texture, const Rect& rect);
    Sprite();

    void setTexture(Texture2D* texture);
    // By resource name: from a sprite sheet where one holds the picture.
    void setTexture(const std::string& fileName);
    void setSpriteFrame(const SpriteFrame& frame);
    Texture2D* getTexture() const { return _texture.get(); }
    // The part of the picture shown, in pixels from the picture's top-left corner.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return _rect; }
    void setFlippedX(bool flipped) { _flipX = flipped; }
    void setFlippedY(bool flipped) { _flipY = flipped; }
    bool isFlippedX() const { return _flipX; }
    bool isFlippedY() const { return _flipY; }
    void setBlendFunc(const BlendFunc& blend) { _blend = blend; }
    const BlendFunc& getBlendFunc() const { return _blend; }

    void draw(Renderer& renderer, const AffineTransform& transform,
              const DisplayState& state) override;

protected:
    ~Sprite() override = default;

private:
    RefPtr<Texture2D> _texture;
    Rect _rect;
    BlendFunc _blend;
    bool _flipX = false;
    bool _flipY = false;
};

} // namespace engine
