#include "engine/render/Renderer.h"

#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"

#include <algorithm>

namespace engine {

namespace {
Renderer* s_current = nullptr;
// One batch never outgrows 16-bit vertex indices.
constexpr size_t kMaxQuadsPerBatch = 65536 / 4;
} // namespace

Renderer::Renderer() = default;

Renderer::~Renderer() {
    if (s_current == this) {
        s_current = nullptr;
    }
}

Renderer* Renderer::getCurrent() {
    return s_current;
}

void Renderer::setCurrent(Renderer* renderer) {
    s_current = renderer;
}

void Renderer::beginFrame(const Size& designSize, const Color4F& clearColor) {
    _pending.clear();
    _clips.clear();
    _stats = {};
    _inFrame = true;
    onBeginFrame(designSize, clearColor);
}

void Renderer::endFrame() {
    flush();
    while (!_clips.empty()) {
        ORCHARD_LOGW("render", "a clip was left open at the end of the frame");
        endClip();
    }
    onEndFrame();
    _inFrame = false;
    _lastStats = _stats;
}

Renderer::Pass Renderer::currentPass() const {
    if (!_clips.empty() && _clips.back().active && !_clips.back().content) {
        return Pass::Stencil;
    }
    return Pass::Color;
}

float Renderer::currentThreshold() const {
    return currentPass() == Pass::Stencil ? _clips.back().alphaThreshold : 1.0f;
}

void Renderer::drawQuads(Texture2D* texture, const BlendFunc& blend, const Quad* quads,
                         size_t count) {
    if (count == 0) {
        return;
    }
    if (!_clips.empty() && !_clips.back().active && !_clips.back().content) {
        return; // The stencil of a clip too deep to honour draws nothing.
    }
    BatchKey key{texture, blend, currentPass(), currentThreshold()};
    if (!(key == _key) || _pending.size() + count > kMaxQuadsPerBatch) {
        flush();
        _key = key;
    }
    _pending.insert(_pending.end(), quads, quads + count);
    _stats.quads += static_cast<int>(count);
}

void Renderer::flush() {
    if (_pending.empty()) {
        return;
    }
    if (_key.texture) {
        prepareTexture(*_key.texture);
    }
    if (_listener) {
        _listener->onBatch(_key.texture, _key.blend, _key.pass == Pass::Stencil, _pending.data(),
                           _pending.size());
    }
    submitBatch(_key, _pending.data(), _pending.size());
    ++_stats.drawCalls;
    _pending.clear();
}

void Renderer::beginClip(bool inverted, float alphaThreshold) {
    flush();
    bool active = static_cast<int>(_clips.size()) < kMaxClipDepth;
    if (!active) {
        ORCHARD_LOGW("render", "clips nested deeper than %d are drawn unclipped", kMaxClipDepth);
    }
    _clips.push_back(Clip{inverted, alphaThreshold, false, active});
    if (active) {
        onClipBegin(static_cast<int>(_clips.size()) - 1, inverted);
    }
}

void Renderer::beginClipContent() {
    if (_clips.empty() || _clips.back().content) {
        return;
    }
    flush();
    _clips.back().content = true;
    if (_clips.back().active) {
        onClipContent(static_cast<int>(_clips.size()) - 1);
    }
}

void Renderer::endClip() {
    if (_clips.empty()) {
        return;
    }
    flush();
    bool active = _clips.back().active;
    _clips.pop_back();
    if (active) {
        onClipEnd(static_cast<int>(_clips.size()));
    }
}

void Renderer::countUpload(size_t bytes) {
    _stats.textureBytesUploaded += bytes;
    _textureBytesResident += bytes;
    _textureBytesUploadedTotal += bytes;
}

void Renderer::countRelease(size_t bytes) {
    _textureBytesResident -= std::min(bytes, _textureBytesResident);
}

void Renderer::setViewportSize(int width, int height) {
    _viewportWidth = width;
    _viewportHeight = height;
}

std::optional<Image> Renderer::readPixels() {
    return std::nullopt;
}

void Renderer::prepareTexture(Texture2D&) {}

void Renderer::releaseTexture(uint32_t) {}

} // namespace engine
