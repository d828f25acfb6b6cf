#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/Image.h"

#include <map>
#include <optional>
#include <string>
#include <utility>

namespace engine {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

struct TextStyle {
    // A font name ("Verdana-Bold") or a font file name ("fonts/DejaVuSans.ttf").
    std::string fontName = "Verdana-Bold";
    float fontSize = 24.0f;
    // Zero: as large as the text. Otherwise the text wraps at the width and is placed in the
    // box by the alignments (cut off where it does not fit).
    Size dimensions;
    TextHAlignment hAlign = TextHAlignment::LEFT;
    TextVAlignment vAlign = TextVAlignment::TOP;
};

// Turns text into white pixels with SDL_ttf (the label's colour tints them). System font
// names map to the bundled fonts under "fonts/"; an unknown name falls back to the default
// bundled font with a log line. Main thread only.
class TextRenderer {
public:
    static TextRenderer& getInstance();

    // The bundled font file a font name stands for.
    std::string resolveFont(const std::string& fontName) const;
    void mapFontName(const std::string& fontName, const std::string& fontFile);

    // Null when no font can be opened. Empty text gives an image of the box (or 1 x height).
    std::optional<Image> render(const TextStyle& style, const std::string& text);

private:
    TextRenderer();
    ~TextRenderer();
    struct OpenFont;
    OpenFont* openFont(const std::string& file, int size);

    std::map<std::string, std::string> _fontNames;
    std::map<std::pair<std::string, int>, OpenFont*> _fonts;
    bool _ready = false;
};

} // namespace engine
