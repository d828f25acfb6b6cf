/*
 * Draws UTF-8 text into white RGBA images with SDL_ttf. A call to render() turns the style's font
 * name into a file, opens that file at the rounded size, lets SDL_ttf wrap and draw the text,
 * copies the surface into an Image and, when the style gives a width or height, places the result
 * in a box of that size. Fonts are cached by file and size until the renderer is destroyed, and
 * failed openings are remembered as well. If SDL_ttf does not start, render() gives nullopt from
 * then on.
 */
#include "engine/render/TextRenderer.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {
constexpr const char* kTag = "text";
constexpr const char* kDefaultFont = "fonts/DejaVuSans-Bold.ttf";

int wrapAlignOf(TextHAlignment align) {
    switch (align) {
    case TextHAlignment::CENTER:
        return TTF_WRAPPED_ALIGN_CENTER;
    case TextHAlignment::RIGHT:
        return TTF_WRAPPED_ALIGN_RIGHT;
    case TextHAlignment::LEFT:
        break;
    }
    // Reached by LEFT and by a value outside the enum, so the function returns on every path.
    return TTF_WRAPPED_ALIGN_LEFT;
}

// Offset of a span inside a box by its alignment: 0 start, 1 centre, 2 end.
int alignOffset(int box, int span, int where) {
    // In a box of 100 a span of 40 starts at 0, 30 or 60. A span larger than the box gives a
    // negative offset: 100 in a box of 40 starts at -30 centred and at -60 at the end.
    return where == 0 ? 0 : where == 1 ? (box - span) / 2 : box - span;
}

// The surface stays the caller's to free; only the converted copy is freed here. A failed
// conversion gives an empty image.
Image surfaceToImage(SDL_Surface* surface) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    Image image(rgba ? rgba->w : 0, rgba ? rgba->h : 0);
    if (rgba && !image.empty()) {
        const auto* src = static_cast<const uint8_t*>(rgba->pixels);
        for (int row = 0; row < rgba->h; ++row) {
            // Rows are copied one at a time because a surface row may be padded: its pitch can
            // exceed width * 4, while the image's rows follow each other without gaps.
            std::memcpy(image.getData().data() + size_t(row) * rgba->w * 4,
                        src + size_t(row) * rgba->pitch, size_t(rgba->w) * 4);
        }
    }
    if (rgba) {
        SDL_FreeSurface(rgba);
    }
    return image;
}

// Copies `src` into a box of `box` size at the alignment, cutting off what lies outside.
Image placeInBox(const Image& src, int boxW, int boxH, const TextStyle& style) {
    Image out(boxW, boxH);
    int h = style.hAlign == TextHAlignment::LEFT     ? 0
            : style.hAlign == TextHAlignment::CENTER ? 1
                                                     : 2;
    int v = style.vAlign == TextVAlignment::TOP      ? 0
            : style.vAlign == TextVAlignment::CENTER ? 1
                                                     : 2;
    int dx = alignOffset(boxW, src.getWidth(), h);
    int dy = alignOffset(boxH, src.getHeight(), v);
    for (int y = 0; y < src.getHeight(); ++y) {
        for (int x = 0; x < src.getWidth(); ++x) {
            // Text larger than the box yields coordinates below 0 or past its far edge; the cut
            // relies on setPixel ignoring those.
            out.setPixel(x + dx, y + dy, src.getPixel(x, y));
        }
    }
    return out;
}
} // namespace

// One cache entry for a file at one size. A null font marks an opening that failed.
struct TextRenderer::OpenFont {
    std::string bytes; // TTF reads from this memory for as long as the font is open.
    TTF_Font* font = nullptr;
};

TextRenderer& TextRenderer::getInstance() {
    static TextRenderer instance;
    return instance;
}

TextRenderer::TextRenderer() {
    _ready = TTF_WasInit() || TTF_Init() == 0;
    if (!_ready) {
        ORCHARD_LOGE(kTag, "font rendering unavailable: %s", TTF_GetError());
    }
    // The system fonts the game names, mapped to the free fonts it ships.
    _fontNames = {
        {"Verdana-Bold", "fonts/DejaVuSans-Bold.ttf"},
        {"Verdana", "fonts/DejaVuSans-Bold.ttf"},
        {"Arial", "fonts/DejaVuSans-Bold.ttf"},
        {"Arial-BoldMT", "fonts/DejaVuSans-Bold.ttf"},
        {"Helvetica", "fonts/DejaVuSans-Bold.ttf"},
        {"Helvetica-Bold", "fonts/DejaVuSans-Bold.ttf"},
    };
}

TextRenderer::~TextRenderer() {
    for (auto& [key, open] : _fonts) {
        if (open->font) {
            // The font must be closed while its bytes still exist, so this comes before the
            // delete. Entries of failed openings have no font to close.
            TTF_CloseFont(open->font);
        }
        delete open;
    }
}

std::string TextRenderer::resolveFont(const std::string& fontName) const {
    if (auto found = _fontNames.find(fontName); found != _fontNames.end()) {
        return found->second;
    }
    // Mapped names have been tried before this, so a mapping can also redirect a file name. The
    // ending is compared with its case, and a bare ".ttf" does not count as a file.
    if (fontName.size() > 4 && fontName.compare(fontName.size() - 4, 4, ".ttf") == 0) {
        return fontName;
    }
    ORCHARD_LOGW(kTag, "font '%s' is unknown; using %s", fontName.c_str(), kDefaultFont);
    return kDefaultFont;
}

void TextRenderer::mapFontName(const std::string& fontName, const std::string& fontFile) {
    // Replaces an earlier mapping of the same name. render() resolves names on each call, so the
    // next text drawn already follows it.
    _fontNames[fontName] = fontFile;
}

TextRenderer::OpenFont* TextRenderer::openFont(const std::string& file, int size) {
    auto key = std::make_pair(file, size);
    if (auto found = _fonts.find(key); found != _fonts.end()) {
        // An entry without a font failed before: it gives null at once, with no second read of the
        // file and no repeated log line.
        return found->second->font ? found->second : nullptr;
    }
    auto* open = new OpenFont;
    // Entered before loading, so that each failure return below leaves the null-font entry behind.
    _fonts[key] = open;
    std::optional<std::string> bytes = FileUtils::getInstance()->getStringFromFile(file);
    if (!bytes) {
        ORCHARD_LOGW(kTag, "font file '%s' not found", file.c_str());
        return nullptr;
    }
    // The bytes move to their final place before SDL sees them, because SDL_RWFromConstMem keeps
    // the pointer and copies nothing.
    open->bytes = std::move(*bytes);
    SDL_RWops* rw = SDL_RWFromConstMem(open->bytes.data(), int(open->bytes.size()));
    // The 1 hands the stream to SDL_ttf, which closes it with the font and also when the opening
    // fails.
    open->font = rw ? TTF_OpenFontRW(rw, 1, size) : nullptr;
    if (!open->font) {
        ORCHARD_LOGW(kTag, "font file '%s' cannot be opened: %s", file.c_str(), TTF_GetError());
        return nullptr;
    }
    return open;
}

std::optional<Image> TextRenderer::render(const TextStyle& style, const std::string& text) {
    if (!_ready) {
        return std::nullopt;
    }
    // Rounded to whole points and kept at 1 or more: 23.5 opens size 24, and 0.3 opens size 1.
    int size = std::max(1, int(std::lround(style.fontSize)));
    OpenFont* open = openFont(resolveFont(style.fontName), size);
    // The default font is tried second, unless it is the one that has just failed.
    if (!open && resolveFont(style.fontName) != kDefaultFont) {
        open = openFont(kDefaultFont, size);
    }
    if (!open) {
        return std::nullopt;
    }
    int boxW = int(std::lround(style.dimensions.width));
    int boxH = int(std::lround(style.dimensions.height));
    // The result for empty text, which SDL_ttf refuses to draw: one texel wide and as high as the
    // font, so an empty label keeps its line height.
    Image rendered(1, TTF_FontHeight(open->font));
    if (!text.empty()) {
        // The alignment is a setting of the cached font, which other styles share, so it is set
        // again before each drawing.
        TTF_SetFontWrappedAlign(open->font, wrapAlignOf(style.hAlign));
        // A wrap width of 0 breaks lines only at newlines.
        SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(
            open->font, text.c_str(), SDL_Color{255, 255, 255, 255}, boxW > 0 ? boxW : 0);
        if (!surface) {
            ORCHARD_LOGW(kTag, "text cannot be drawn: %s", TTF_GetError());
            return std::nullopt;
        }
        rendered = surfaceToImage(surface);
        SDL_FreeSurface(surface);
    }
    if (boxW <= 0 && boxH <= 0) {
        return rendered;
    }
    // A side without a size takes the text's own: dimensions of 200 x 0 around text of 120 x 30
    // give a box of 200 x 30, where only the horizontal alignment has an effect.
    return placeInBox(rendered, boxW > 0 ? boxW : rendered.getWidth(),
                      boxH > 0 ? boxH : rendered.getHeight(), style);
}

} // namespace engine
