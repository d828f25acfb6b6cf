#include "engine/scene/LabelAtlas.h"

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/QuadBuilder.h"

#include <cmath>
#include <vector>

namespace engine {

namespace {
// Glyph sizes are design units, so a 2x strip holds as many glyphs as its 1x form.
int columnsOf(const Texture2D& texture, int item, bool down = false) {
    Size size = texture.getContentSize();
    return int(std::lround(down ? size.height : size.width)) / item;
}
} // namespace

RefPtr<LabelAtlas> LabelAtlas::create(const std::string& text, const std::string& charMapFile,
                                      int itemWidth, int itemHeight, char startChar) {
    RefPtr<Texture2D> texture = TextureCache::getInstance()->addImage(charMapFile);
    if (!texture) {
        ORCHARD_LOGW("scene", "digit picture '%s' is missing; the label draws nothing",
                     charMapFile.c_str());
    }
    auto label = makeAutoreleased<LabelAtlas>(texture.get(), itemWidth, itemHeight, startChar);
    label->setString(text);
    return label;
}

LabelAtlas::LabelAtlas(Texture2D* texture, int itemWidth, int itemHeight, char startChar)
    : _texture(texture), _itemWidth(itemWidth > 0 ? itemWidth : 1),
      _itemHeight(itemHeight > 0 ? itemHeight : 1), _startChar(startChar) {
    setAnchorPoint(Vec2(0.0f, 0.0f));
}

void LabelAtlas::setString(const std::string& text) {
    _text = text;
    int glyphs =
        _texture ? columnsOf(*_texture, _itemWidth) * columnsOf(*_texture, _itemHeight, true) : 0;
    for (char c : text) {
        int glyph =
            int(static_cast<unsigned char>(c)) - int(static_cast<unsigned char>(_startChar));
        if (_texture && (glyph < 0 || glyph >= glyphs)) {
            ORCHARD_LOGW("scene", "no glyph for '%c' in the digit picture; it stays blank", c);
        }
    }
    setContentSize(Size(float(_itemWidth) * float(text.size()), float(_itemHeight)));
}

void LabelAtlas::draw(Renderer& renderer, const AffineTransform& transform,
                      const DisplayState& state) {
    if (!_texture || _text.empty()) {
        return;
    }
    int columns = columnsOf(*_texture, _itemWidth);
    int rows = columnsOf(*_texture, _itemHeight, true);
    float w = _texture->getContentSize().width;
    float h = _texture->getContentSize().height;
    std::vector<Quad> quads;
    quads.reserve(_text.size());
    for (size_t i = 0; i < _text.size(); ++i) {
        int glyph =
            int(static_cast<unsigned char>(_text[i])) - int(static_cast<unsigned char>(_startChar));
        if (columns <= 0 || glyph < 0 || glyph >= columns * rows) {
            continue;
        }
        Rect uv(float((glyph % columns) * _itemWidth) / w,
                float((glyph / columns) * _itemHeight) / h, float(_itemWidth) / w,
                float(_itemHeight) / h);
        Rect area(float(i) * float(_itemWidth), 0, float(_itemWidth), float(_itemHeight));
        quads.push_back(QuadBuilder::make(transform, area, uv, state));
    }
    renderer.drawQuads(_texture.get(), BlendFunc::ALPHA_NON_PREMULTIPLIED, quads.data(),
                       quads.size());
}

} // namespace engine
