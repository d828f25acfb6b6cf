#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"

#include <cstddef>
#include <vector>

namespace engine {

class TexturePage;

// Where one image lies in a shared page texture. The place is given back to the page when the
// last reference goes.
class TextureRegion : public Ref {
public:
    TextureRegion(TexturePage* page, const Rect& texels, int scale);
    Texture2D* getTexture() const;
    // The image's texels in the page (x, y from the top-left corner).
    const Rect& getTexels() const { return _texels; }
    // The same as texture coordinates, 0 to 1 over the page.
    Rect getTexCoords() const;
    Size getContentSize() const;

protected:
    ~TextureRegion() override;

private:
    RefPtr<TexturePage> _page;
    Rect _texels;
    int _scale;
};

// Packs many small images (labels' text) into a few page textures, so that quads showing them
// share their texture and batch into one draw call. Rows of similar height are filled left to
// right; a place given back is taken again by the next image that fits, so text that keeps
// changing (a counter) does not fill pages. Main thread only.
class TexturePages {
public:
    TexturePages(int pageWidth, int pageHeight);
    ~TexturePages();
    TexturePages(const TexturePages&) = delete;
    TexturePages& operator=(const TexturePages&) = delete;

    // Null when the image (with its one-texel margin) is larger than a page.
    RefPtr<TextureRegion> add(const Image& image);
    // Pages holding at least one image (an empty one is let go when the next image comes).
    size_t getPageCount() const;

    // The pages text is drawn from.
    static TexturePages& forText();

private:
    int _pageWidth;
    int _pageHeight;
    std::vector<RefPtr<TexturePage>> _pages;
};

} // namespace engine
