#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/LabelProtocol.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {

// Text drawn from a picture of equal glyphs in a row (wrapping into further rows when the
// picture is taller): glyph k shows the character startChar + k. Characters outside the
// picture leave a blank cell and a log line.
class LabelAtlas : public Node, public LabelProtocol {
public:
    static RefPtr<LabelAtlas> create(const std::string& text, const std::string& charMapFile,
                                     int itemWidth, int itemHeight, char startChar);
    LabelAtlas(const SpriteFrame& picture, int itemWidth, int itemHeight, char startChar);

    void setString(const std::string& text) override;
    std::string getString() const override { return _text; }
    Texture2D* getTexture() const { return _picture.texture.get(); }

    void draw(Renderer& renderer, const AffineTransform& transform,
              const DisplayState& state) override;

protected:
    ~LabelAtlas() override = default;

private:
    SpriteFrame _picture;
    std::string _text;
    int _itemWidth;
    int _itemHeight;
    char _startChar;
};

} // namespace engine
