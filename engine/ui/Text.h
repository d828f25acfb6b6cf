#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/LabelProtocol.h"
#include "engine/ui/Widget.h"

namespace engine {

// Text in a TrueType font, tinted by the widget's colour. Without an area it is as large as
// the text; with one the text wraps at its width and sits in it by the alignments.
class Text : public Widget, public LabelProtocol {
public:
    static RefPtr<Text> create(const std::string& text = "",
                               const std::string& fontName = "Verdana-Bold", float fontSize = 24);
    Text();

    const char* getTypeName() const override { return "Text"; }

    void setString(const std::string& text) override;
    std::string getString() const override { return _text; }
    void setFontName(const std::string& fontName);
    const std::string& getFontName() const { return _style.fontName; }
    void setFontSize(float size);
    float getFontSize() const { return _style.fontSize; }
    void setTextAreaSize(const Size& size);
    void setTextHorizontalAlignment(TextHAlignment alignment);
    void setTextVerticalAlignment(TextVAlignment alignment);

    void draw(Renderer& renderer, const AffineTransform& transform,
              const DisplayState& state) override;

protected:
    ~Text() override = default;

private:
    void rebuild();

    TextStyle _style;
    std::string _text;
    RefPtr<Label> _label;
};

} // namespace engine
