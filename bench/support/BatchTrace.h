#pragma once

#include "engine/render/NullRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

// Where a frame's draw calls go. With ORCHARD_BENCH_BATCHES set, a benchmark draws through this
// renderer (it batches as the null back end does) and prints the last frame's batches in
// order, one line each: the picture, its blend, stencil or colour pass and the quads.
class BatchTraceRenderer : public engine::NullRenderer {
public:
    struct Batch {
        const engine::Texture2D* texture;
        engine::BlendFunc blend;
        bool stencil;
        size_t quads;
    };

    static bool wanted() { return std::getenv("ORCHARD_BENCH_BATCHES") != nullptr; }

    const std::vector<Batch>& lastFrame() const { return _last; }

    void print(const char* title) const {
        std::fprintf(stderr, "== %s: %zu draw calls\n", title, _last.size());
        for (const Batch& batch : _last) {
            std::string name =
                batch.texture ? engine::TextureCache::getInstance()->getKeyForTexture(batch.texture)
                              : std::string("(colour)");
            if (name.empty()) {
                name = "(uncached " + std::to_string(batch.texture->getPixelsWide()) + "x" +
                       std::to_string(batch.texture->getPixelsHigh()) + ")";
            }
            const size_t slash = name.find("publish/");
            std::fprintf(stderr, "  %-48s %s%s %zu\n",
                         slash == std::string::npos ? name.c_str() : name.c_str() + slash + 8,
                         batch.blend == engine::BlendFunc::ADDITIVE ? "add" : "alpha",
                         batch.stencil ? " stencil" : "", batch.quads);
        }
    }

protected:
    void onBeginFrame(const engine::Size&, const engine::Color4F&) override { _current.clear(); }
    void onEndFrame() override { _last = _current; }
    void submitBatch(const BatchKey& key, const engine::Quad*, size_t count) override {
        _current.push_back({key.texture, key.blend, key.pass == Pass::Stencil, count});
    }

private:
    std::vector<Batch> _current;
    std::vector<Batch> _last;
};
