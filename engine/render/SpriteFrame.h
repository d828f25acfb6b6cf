#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"

namespace engine {

// A picture as it is drawn: a texture and the rectangle of it that holds the picture, in
// design units from the texture's top-left corner. A picture of its own file fills its
// texture; one packed in a sprite sheet is a rectangle of the sheet's texture, so pictures of
// one sheet batch into one draw call.
struct SpriteFrame {
    RefPtr<Texture2D> texture;
    Rect rect;

    static SpriteFrame wholeOf(Texture2D* texture) {
        Size size = texture ? texture->getContentSize() : Size();
        return {RefPtr<Texture2D>(texture), Rect(0, 0, size.width, size.height)};
    }
    explicit operator bool() const { return texture != nullptr; }
    const Size& getSize() const { return rect.size; }
    // Texture coordinates of a part of the picture given in fractions of it (rows from the
    // top), for the quads' uv.
    Rect uvOf(const Rect& part) const {
        Size size = texture ? texture->getContentSize() : Size(1, 1);
        return Rect((rect.origin.x + part.origin.x * rect.size.width) / size.width,
                    (rect.origin.y + part.origin.y * rect.size.height) / size.height,
                    part.size.width * rect.size.width / size.width,
                    part.size.height * rect.size.height / size.height);
    }
};

} // namespace engine
