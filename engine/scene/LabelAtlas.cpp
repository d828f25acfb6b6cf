/*
 * Draws text by cutting equal cells out of one picture, with one quad for each character that has
 * a glyph. setString sets the node's size and logs characters without a glyph; draw works the
 * cells out again from the text and sends the quads in a single call.
 */
#include "engine/scene/LabelAtlas.h"

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/QuadBuilder.h"

#include <cmath>
#include <vector>

namespace engine {

namespace {
// Glyph sizes are design units, so a 2x strip holds as many glyphs as its 1x form.
int columnsOf(const SpriteFrame& picture, int item, bool down = false) {
    // Rounds before the whole-number division: a width of 299.99 with 30-wide glyphs gives 10
    // columns, where cutting it to 299 would give 9. With down set it counts rows.
    const Size& size = picture.getSize();
    return int(std::lround(down ? size.height : size.width)) / item;
}
} // namespace

RefPtr<LabelAtlas> LabelAtlas::create(const std::string& text, const std::string& charMapFile,
                                      int itemWidth, int itemHeight, char startChar) {
    SpriteFrame picture = SpriteFrameCache::getInstance()->getPicture(charMapFile);
    if (!picture) {
        ORCHARD_LOGW("scene", "digit picture '%s' is missing; the label draws nothing",
                     charMapFile.c_str());
    }
    auto label = makeAutoreleased<LabelAtlas>(picture, itemWidth, itemHeight, startChar);
    label->setString(text);
    return label;
}

// Item sizes below 1 become 1, because columnsOf divides by them.
LabelAtlas::LabelAtlas(const SpriteFrame& picture, int itemWidth, int itemHeight, char startChar)
    : _picture(picture), _itemWidth(itemWidth > 0 ? itemWidth : 1),
      _itemHeight(itemHeight > 0 ? itemHeight : 1), _startChar(startChar) {
    setAnchorPoint(Vec2(0.0f, 0.0f));
}

void LabelAtlas::setString(const std::string& text) {
    _text = text;
    int glyphs =
        _picture ? columnsOf(_picture, _itemWidth) * columnsOf(_picture, _itemHeight, true) : 0;
    for (char c : text) {
        // Both go through unsigned char so that bytes above 127 do not turn negative where char is
        // signed. With startChar '0', '7' is glyph 7.
        int glyph =
            int(static_cast<unsigned char>(c)) - int(static_cast<unsigned char>(_startChar));
        if (_picture && (glyph < 0 || glyph >= glyphs)) {
            ORCHARD_LOGW("scene", "no glyph for '%c' in the digit picture; it stays blank", c);
        }
    }
    // Each byte takes a cell, blank or not: four characters 30 wide make 120.
    setContentSize(Size(float(_itemWidth) * float(text.size()), float(_itemHeight)));
}

void LabelAtlas::draw(Renderer& renderer, const AffineTransform& transform,
                      const DisplayState& state) {
    if (!_picture || _text.empty()) {
        return;
    }
    int columns = columnsOf(_picture, _itemWidth);
    int rows = columnsOf(_picture, _itemHeight, true);
    const float w = _picture.getSize().width;
    const float h = _picture.getSize().height;
    std::vector<Quad> quads;
    quads.reserve(_text.size());
    for (size_t i = 0; i < _text.size(); ++i) {
        int glyph =
            int(static_cast<unsigned char>(_text[i])) - int(static_cast<unsigned char>(_startChar));
        // The column test comes first, as a picture narrower than one glyph gives 0 columns and
        // the code below divides by that count. A skipped character still advances i, so the ones
        // after it keep their places.
        if (columns <= 0 || glyph < 0 || glyph >= columns * rows) {
            continue;
        }
        // The cell is passed as fractions of the picture. In a picture 300 wide with 30-wide
        // glyphs, glyph 12 lies in column 2 of row 1, so x is 60 / 300 = 0.2.
        Rect uv = _picture.uvOf(Rect(float((glyph % columns) * _itemWidth) / w,
                                     float((glyph / columns) * _itemHeight) / h,
                                     float(_itemWidth) / w, float(_itemHeight) / h));
        Rect area(float(i) * float(_itemWidth), 0, float(_itemWidth), float(_itemHeight));
        quads.push_back(QuadBuilder::make(transform, area, uv, state));
    }
    renderer.drawQuads(_picture.texture.get(), BlendFunc::ALPHA_NON_PREMULTIPLIED, quads.data(),
                       quads.size());
}

} // namespace engine
