#pragma once

#include "engine/render/TextRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TexturePages.h"
#include "engine/scene/LabelProtocol.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {

// Text in a TrueType font. System font names ("Verdana-Bold") map to the bundled fonts. The
// text is drawn white and takes the node's colour. With dimensions, it wraps at their width
// and sits in that box by its alignments; without, the node is as large as the text.
// Labels draw from pages shared with each other (TexturePages::forText).
class Label : public Node, public LabelProtocol {
public:
    static RefPtr<Label> create(const std::string& text, const std::string& fontName,
                                float fontSize, const Size& dimensions = Size(),
                                TextHAlignment hAlign = TextHAlignment::LEFT,
                                TextVAlignment vAlign = TextVAlignment::TOP);
    explicit Label(const TextStyle& style);

    void setString(const std::string& text) override;
    std::string getString() const override { return _text; }
    void setDimensions(const Size& dimensions);
    void setAlignment(TextHAlignment hAlign, TextVAlignment vAlign);
    const TextStyle& getStyle() const { return _style; }
    // The text's pixels lie at getTextureRect's texels of this texture: a page shared with
    // other labels (so they batch together), or a texture of its own when the text is large.
    Texture2D* getTexture() const;
    Rect getTextureRect() const;

    void draw(Renderer& renderer, const AffineTransform& transform,
              const DisplayState& state) override;

protected:
    ~Label() override = default;

private:
    void rebuild();

    TextStyle _style;
    std::string _text;
    RefPtr<TextureRegion> _region;
    RefPtr<Texture2D> _texture; // Only for text larger than a page.
};

} // namespace engine
