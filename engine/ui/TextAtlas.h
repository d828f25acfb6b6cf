#pragma once

#include "engine/scene/LabelAtlas.h"
#include "engine/scene/LabelProtocol.h"
#include "engine/ui/Widget.h"

namespace engine {

// A number (or any text) drawn from a digit strip: a picture of equal glyphs, the first one
// showing `startChar`. The game's fonts put ':' and ';' after '9' for their extra signs.
class TextAtlas : public Widget, public LabelProtocol {
public:
    static RefPtr<TextAtlas> create(const std::string& text, const std::string& charMapFile,
                                    int itemWidth, int itemHeight, char startChar);
    TextAtlas();

    const char* getTypeName() const override { return "AtlasLabel"; }

    void setProperty(const std::string& text, const std::string& charMapFile, int itemWidth,
                     int itemHeight, char startChar);
    void setString(const std::string& text) override;
    std::string getString() const override { return _text; }
    const std::string& getCharMapFile() const { return _charMapFile; }

    void draw(Renderer& renderer, const AffineTransform& transform,
              const DisplayState& state) override;

protected:
    ~TextAtlas() override = default;

private:
    RefPtr<LabelAtlas> _atlas;
    std::string _text;
    std::string _charMapFile;
};

} // namespace engine
