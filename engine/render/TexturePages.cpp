#include "engine/render/TexturePages.h"

#include <algorithm>
#include <optional>

namespace engine {

namespace {
// What a page holds where no image is.
constexpr uint32_t kClear = 0xffffff00;
// One texel of margin on every side keeps linear filtering from reading a neighbour. It repeats
// the image's edge, so the edge is sampled as from a texture of its own (clamped to its edge).
constexpr int kMargin = 1;
// Row heights come in steps of this many texels, so that near sizes share rows.
constexpr int kRowStep = 4;

Image framedByItsEdges(const Image& image) {
    const int w = image.getWidth(), h = image.getHeight();
    Image framed(w + 2 * kMargin, h + 2 * kMargin);
    for (int y = 0; y < framed.getHeight(); ++y) {
        const int sy = std::clamp(y - kMargin, 0, h - 1);
        for (int x = 0; x < framed.getWidth(); ++x) {
            framed.setPixel(x, y, image.getPixel(std::clamp(x - kMargin, 0, w - 1), sy));
        }
    }
    return framed;
}

struct Span {
    int x;
    int width;
};

struct Row {
    int y;
    int height;
    std::vector<Span> free; // By x, never touching.
};
} // namespace

// One page texture and the rows it is cut into.
class TexturePage : public Ref {
public:
    TexturePage(int width, int height)
        : _width(width), _height(height),
          _texture(Texture2D::create(Image::filled(width, height, kClear))) {}

    Texture2D* getTexture() const { return _texture.get(); }
    int getLive() const { return _live; }
    // The texture's handle went with its back end: nothing more can be drawn from it.
    bool isLost() const { return _texture->getBackendId() == 0 && !_texture->getPendingImage(); }

    // A place of `width` x `height` texels, or nullopt when the page has none.
    std::optional<Rect> take(int width, int height) {
        const int rowHeight = (height + kRowStep - 1) / kRowStep * kRowStep;
        for (Row& row : _rows) {
            if (row.height >= height && row.height <= rowHeight + rowHeight / 4 + kRowStep) {
                if (auto place = takeFrom(row, width)) {
                    return place;
                }
            }
        }
        if (_top + rowHeight > _height || width > _width) {
            return std::nullopt;
        }
        _rows.push_back(Row{_top, rowHeight, {{0, _width}}});
        _top += rowHeight;
        return takeFrom(_rows.back(), width);
    }

    void giveBack(const Rect& place) {
        --_live;
        const int y = int(place.origin.y);
        auto row = std::find_if(_rows.begin(), _rows.end(), [y](const Row& r) { return r.y == y; });
        if (row == _rows.end()) {
            return;
        }
        Span span{int(place.origin.x), int(place.size.width)};
        auto& free = row->free;
        auto at = std::lower_bound(free.begin(), free.end(), span.x,
                                   [](const Span& s, int x) { return s.x < x; });
        at = free.insert(at, span);
        if (at + 1 != free.end() && at->x + at->width == (at + 1)->x) {
            at->width += (at + 1)->width;
            free.erase(at + 1);
        }
        if (at != free.begin() && (at - 1)->x + (at - 1)->width == at->x) {
            (at - 1)->width += at->width;
            free.erase(at);
        }
        // Empty rows at the bottom go, so the next image can take their height as it needs.
        while (!_rows.empty() && _rows.back().free.size() == 1 &&
               _rows.back().free[0].width == _width) {
            _top = _rows.back().y;
            _rows.pop_back();
        }
    }

protected:
    ~TexturePage() override = default;

private:
    std::optional<Rect> takeFrom(Row& row, int width) {
        for (auto span = row.free.begin(); span != row.free.end(); ++span) {
            if (span->width >= width) {
                Rect place(float(span->x), float(row.y), float(width), float(row.height));
                span->x += width;
                span->width -= width;
                if (span->width == 0) {
                    row.free.erase(span);
                }
                ++_live;
                return place;
            }
        }
        return std::nullopt;
    }

    int _width;
    int _height;
    RefPtr<Texture2D> _texture;
    std::vector<Row> _rows;
    int _top = 0;
    int _live = 0;
};

TextureRegion::TextureRegion(TexturePage* page, const Rect& texels, int scale)
    : _page(page), _texels(texels), _scale(scale) {}

TextureRegion::~TextureRegion() {
    _page->giveBack(Rect(_texels.origin.x - kMargin, _texels.origin.y - kMargin,
                         _texels.size.width + 2 * kMargin, 0));
}

Texture2D* TextureRegion::getTexture() const {
    return _page->getTexture();
}

Rect TextureRegion::getTexCoords() const {
    const Texture2D* texture = getTexture();
    const float w = float(texture->getPixelsWide()), h = float(texture->getPixelsHigh());
    return Rect(_texels.origin.x / w, _texels.origin.y / h, _texels.size.width / w,
                _texels.size.height / h);
}

Size TextureRegion::getContentSize() const {
    return Size(_texels.size.width / float(_scale), _texels.size.height / float(_scale));
}

TexturePages::TexturePages(int pageWidth, int pageHeight)
    : _pageWidth(pageWidth), _pageHeight(pageHeight) {}

TexturePages::~TexturePages() = default;

RefPtr<TextureRegion> TexturePages::add(const Image& image) {
    const int w = image.getWidth() + 2 * kMargin, h = image.getHeight() + 2 * kMargin;
    if (image.empty() || w > _pageWidth || h > _pageHeight) {
        return nullptr;
    }
    // Pages no image uses any more go, but one, which the next images fill.
    bool keptEmpty = false;
    std::erase_if(_pages, [&keptEmpty](const RefPtr<TexturePage>& page) {
        if (page->isLost() || (page->getLive() == 0 && keptEmpty)) {
            return true;
        }
        keptEmpty = keptEmpty || page->getLive() == 0;
        return false;
    });
    std::optional<Rect> place;
    TexturePage* page = nullptr;
    for (const auto& candidate : _pages) {
        if ((place = candidate->take(w, h))) {
            page = candidate.get();
            break;
        }
    }
    if (!place) {
        _pages.push_back(makeRef<TexturePage>(_pageWidth, _pageHeight));
        page = _pages.back().get();
        place = page->take(w, h);
    }
    const Image framed = framedByItsEdges(image);
    page->getTexture()->updatePixels(int(place->origin.x), int(place->origin.y), framed);
    const Rect texels(place->origin.x + kMargin, place->origin.y + kMargin, float(image.getWidth()),
                      float(image.getHeight()));
    return makeRef<TextureRegion>(page, texels, image.getScale());
}

size_t TexturePages::getPageCount() const {
    return size_t(std::count_if(_pages.begin(), _pages.end(), [](const RefPtr<TexturePage>& page) {
        return page->getLive() > 0;
    }));
}

TexturePages& TexturePages::forText() {
    // Never destroyed: labels may outlive any static of this library at exit.
    static auto* pages = new TexturePages(1024, 512);
    return *pages;
}

} // namespace engine
