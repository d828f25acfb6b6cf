#pragma once

#include "engine/render/Renderer.h"

namespace engine {

// Runs the scene graph without drawing anything: headless tests, tools and benchmarks. It
// batches exactly as a real back end does, so its draw-call counts are the real ones.
class NullRenderer : public Renderer {
public:
    bool mixesAdditiveWithAlpha() const override { return true; }

protected:
    void onBeginFrame(const Size&, const Color4F&) override {}
    void onEndFrame() override {}
    void submitBatch(const BatchKey&, const Quad*, size_t) override {}
    void onClipBegin(int, bool) override {}
    void onClipContent(int) override {}
    void onClipEnd(int) override {}
};

} // namespace engine
