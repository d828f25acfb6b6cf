#pragma once

#include "engine/render/Renderer.h"

#include <string>
#include <vector>

// Keeps what the scene graph asked the back end to do, for tests that check the drawing
// headless: every batch with its quads, and the clip steps in between.
class RecordingRenderer : public engine::Renderer {
public:
    struct Batch {
        engine::Texture2D* texture;
        engine::BlendFunc blend;
        bool stencil;
        float alphaThreshold;
        std::vector<engine::Quad> quads;
    };
    std::vector<Batch> batches;
    std::string steps; // "B" batch, "S" stencil batch, "[n" clip begin, "|" content, "]" end.
    bool mixesAdditive = false; // As a back end that draws both blends in one call.

    bool mixesAdditiveWithAlpha() const override { return mixesAdditive; }

protected:
    void onBeginFrame(const engine::Size&, const engine::Color4F&) override {
        batches.clear();
        steps.clear();
    }
    void onEndFrame() override {}
    void submitBatch(const BatchKey& key, const engine::Quad* quads, size_t count) override {
        bool stencil = key.pass == Pass::Stencil;
        batches.push_back(
            {key.texture, key.blend, stencil, key.alphaThreshold, {quads, quads + count}});
        steps += stencil ? "S" : "B";
    }
    void onClipBegin(int layer, bool inverted) override {
        steps += '[';
        steps += std::to_string(layer);
        steps += inverted ? "i" : "";
    }
    void onClipContent(int) override { steps += "|"; }
    void onClipEnd(int) override { steps += "]"; }
};
