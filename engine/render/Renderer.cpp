/*
 * Collects quads into open batches, then sends them to the back end's hooks or holds them until it
 * is known whether a cover hides them. drawQuads fills the open batches; a clip change, a cover or
 * the frame's end flushes them. While _recording is set, flush and the clip calls append to _ops
 * and _opQuads instead of drawing, and replay later walks that list through the same emit
 * functions. coverBelow settles the list, or endFrame does if no cover came. Drawing belongs
 * between beginFrame and endFrame, since beginFrame discards open batches, clips and the running
 * counts.
 */
#include "engine/render/Renderer.h"

#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {
Renderer* s_current = nullptr;
// One batch never outgrows 16-bit vertex indices.
constexpr size_t kMaxQuadsPerBatch = 65536 / 4;
} // namespace

Renderer::Renderer() = default;

// Destroying a renderer after another has been made current leaves the newer one in place.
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
    for (size_t i = 0; i < _openCount; ++i) {
        _open[i].quads.clear();
    }
    _openCount = 0;
    _clips.clear();
    _stats = {};
    _inFrame = true;
    _design = designSize;
    // Until a cover comes, what is drawn may lie under it: kept, and drawn when the frame ends.
    _recording = canDrawOffscreen();
    _ops.clear();
    _opQuads.clear();
    onBeginFrame(designSize, clearColor);
}

void Renderer::endFrame() {
    // Recording is still on here, so the last batches and the clip ends below enter the list
    // before it is replayed.
    flush();
    while (!_clips.empty()) {
        ORCHARD_LOGW("render", "a clip was left open at the end of the frame");
        endClip();
    }
    if (_recording) {
        _recording = false;
        replay(_ops, _opQuads);
        if (_cacheValid || !_previousOps.empty()) {
            // Nothing covers the screen any more: the picture of what lay under goes.
            _cacheValid = false;
            _cachedOps.clear();
            _cachedQuads.clear();
            _previousOps.clear();
            _previousQuads.clear();
            _framesSincePicture = 0;
            releaseOffscreen();
        }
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

// Colour batches share one fixed threshold, so a clip's own value cannot keep two of them from
// having equal keys.
float Renderer::currentThreshold() const {
    return currentPass() == Pass::Stencil ? _clips.back().alphaThreshold : 1.0f;
}

// Needs at least one quad, which drawQuads ensures by returning early on zero. The box starts at a
// real corner, not at zero, so it is not stretched to the origin.
Renderer::Bounds Renderer::Bounds::of(const Quad* quads, size_t count) {
    Bounds b{quads[0].bl.x, quads[0].bl.y, quads[0].bl.x, quads[0].bl.y};
    for (size_t i = 0; i < count; ++i) {
        for (const Vertex* v : {&quads[i].bl, &quads[i].br, &quads[i].tl, &quads[i].tr}) {
            b.minX = std::min(b.minX, v->x);
            b.minY = std::min(b.minY, v->y);
            b.maxX = std::max(b.maxX, v->x);
            b.maxY = std::max(b.maxY, v->y);
        }
    }
    return b;
}

void Renderer::Bounds::add(const Bounds& o) {
    minX = std::min(minX, o.minX);
    minY = std::min(minY, o.minY);
    maxX = std::max(maxX, o.maxX);
    maxY = std::max(maxY, o.maxY);
}

void Renderer::drawQuads(Texture2D* texture, const BlendFunc& blend, const Quad* quads,
                         size_t count) {
    if (count == 0) {
        return;
    }
    if (!_clips.empty() && !_clips.back().active && !_clips.back().content) {
        return; // The stencil of a clip too deep to honour draws nothing.
    }
    const bool mixed = mixesAdditiveWithAlpha() && (blend == BlendFunc::ADDITIVE ||
                                                    blend == BlendFunc::ALPHA_NON_PREMULTIPLIED);
    // On a mixing back end an additive quad takes the alpha key, so both kinds meet in one batch
    // and the per-corner flag set below tells them apart.
    const BatchKey key{texture, mixed ? BlendFunc::ALPHA_NON_PREMULTIPLIED : blend, currentPass(),
                       currentThreshold()};
    const Bounds bounds = Bounds::of(quads, count);
    // This comes before the search for a batch: after a drop nothing is open, so the covering quad
    // starts the first batch. It gets the caller's blend, not the key's, because an additive quad
    // hides nothing.
    if (count == 1 && hidesAllBelow(texture, blend, quads[0])) {
        dropAllBelow();
    }
    OpenBatch* batch = batchToJoin(key, bounds, count);
    if (!batch) {
        if (_openCount == _open.size()) {
            _open.emplace_back();
        }
        batch = &_open[_openCount++];
        // The slot may have served an earlier batch, so key and bounds are both overwritten; only
        // its quad storage is reused.
        batch->key = key;
        batch->bounds = bounds;
    }
    const size_t first = batch->quads.size();
    batch->quads.insert(batch->quads.end(), quads, quads + count);
    if (mixed) {
        const uint8_t additive = blend == BlendFunc::ADDITIVE ? 1 : 0;
        for (size_t i = first; i < batch->quads.size(); ++i) {
            Quad& q = batch->quads[i];
            q.bl.additive = q.br.additive = q.tl.additive = q.tr.additive = additive;
        }
    }
    batch->bounds.add(bounds);
    _stats.quads += static_cast<int>(count);
}

// Source 1 with destination 0 replaces the pixels outright, so it hides them as surely as opaque
// blending does. An open clip rules hiding out, as the quad may then reach only part of the frame.
bool Renderer::hidesAllBelow(Texture2D* texture, const BlendFunc& blend, const Quad& q) const {
    const bool over = blend == BlendFunc::ALPHA_NON_PREMULTIPLIED || blend == BlendFunc{1, 0};
    if (!_clips.empty() || !over || (texture && !texture->isOpaque())) {
        return false;
    }
    for (const Vertex* v : {&q.bl, &q.br, &q.tl, &q.tr}) {
        if (v->a != 255 || v->additive) {
            return false;
        }
    }
    // Upright and over the whole design area.
    const bool upright =
        q.bl.x == q.tl.x && q.br.x == q.tr.x && q.bl.y == q.br.y && q.tl.y == q.tr.y;
    // Taking the smaller and larger edge lets a mirrored quad count too. For a 720 by 1280 design,
    // corners at 0,0 and 720,1280 pass, while a right edge at 719.5 does not.
    const float x0 = std::min(q.bl.x, q.br.x), x1 = std::max(q.bl.x, q.br.x);
    const float y0 = std::min(q.bl.y, q.tl.y), y1 = std::max(q.bl.y, q.tl.y);
    return upright && x0 <= 0 && y0 <= 0 && x1 >= _design.width && y1 >= _design.height;
}

// The dropped quads stay in _stats.quads, which counts what was handed in, whereas draw calls are
// counted only when emitted.
void Renderer::dropAllBelow() {
    for (size_t i = 0; i < _openCount; ++i) {
        _open[i].quads.clear();
    }
    _openCount = 0;
    // Only batches were kept (no clip is open): none of them shows.
    if (_recording) {
        _ops.clear();
        _opQuads.clear();
    }
}

// Drawing the quads earlier, with a batch of their kind, is the same as drawing them now as long
// as nothing drawn in between lies under them: blending then meets the same pixels in the same
// order. Bounding boxes keep the test cheap and on the safe side.
Renderer::OpenBatch* Renderer::batchToJoin(const BatchKey& key, const Bounds& bounds,
                                           size_t count) {
    // With 30 batches open the search runs from index 29 down to 6. The comparison keeps the
    // unsigned subtraction from wrapping when fewer are open.
    const size_t oldest = _openCount > kJoinLookback ? _openCount - kJoinLookback : 0;
    for (size_t i = _openCount; i-- > oldest;) {
        OpenBatch& batch = _open[i];
        if (batch.key == key) {
            // The key is tested before the overlap because quads within one batch keep their
            // order, so overlapping this batch is harmless. A full batch ends the search, and the
            // caller opens a new one.
            return batch.quads.size() + count <= kMaxQuadsPerBatch ? &batch : nullptr;
        }
        if (batch.bounds.overlaps(bounds)) {
            return nullptr;
        }
    }
    return nullptr;
}

void Renderer::flush() {
    for (size_t i = 0; i < _openCount; ++i) {
        OpenBatch& batch = _open[i];
        if (_recording) {
            // The op stores an index into _opQuads, not a pointer, because that vector moves as it
            // grows: batches of 3 and 5 quads start at 0 and 3. The texture's version is noted so
            // that changed texels make otherwise equal frames differ.
            _ops.push_back({Op::Batch, batch.key, _opQuads.size(), batch.quads.size(), 0, false,
                            batch.key.texture ? batch.key.texture->getVersion() : 0u});
            _opQuads.insert(_opQuads.end(), batch.quads.begin(), batch.quads.end());
        } else {
            emitBatch(batch.key, batch.quads.data(), batch.quads.size());
        }
        batch.quads.clear();
    }
    _openCount = 0;
}

void Renderer::emitBatch(const BatchKey& key, const Quad* quads, size_t count) {
    if (key.texture) {
        prepareTexture(*key.texture);
    }
    if (_listener) {
        _listener->onBatch(key.texture, key.blend, key.pass == Pass::Stencil, quads, count);
    }
    submitBatch(key, quads, count);
    ++_stats.drawCalls;
}

void Renderer::emitClip(const Op& op) {
    if (_recording) {
        _ops.push_back(op);
    } else if (op.kind == Op::ClipBegin) {
        onClipBegin(op.layer, op.inverted);
    } else if (op.kind == Op::ClipContent) {
        onClipContent(op.layer);
    } else {
        onClipEnd(op.layer);
    }
}

// Recording is off during the walk; otherwise emitClip would append to the very list being read
// instead of reaching the back end.
void Renderer::replay(const std::vector<Op>& ops, const std::vector<Quad>& quads) {
    const bool recording = _recording;
    _recording = false;
    for (const Op& op : ops) {
        if (op.kind == Op::Batch) {
            emitBatch(op.key, quads.data() + op.first, op.count);
        } else {
            emitClip(op);
        }
    }
    _recording = recording;
}

bool Renderer::Op::operator==(const Op& o) const {
    return kind == o.kind && key == o.key && first == o.first && count == o.count &&
           layer == o.layer && inverted == o.inverted && textureVersion == o.textureVersion &&
           (!key.texture || key.texture->getBackendId() == o.key.texture->getBackendId());
}

namespace {
// Comparing bytes works because Vertex has no hidden padding: its spare bytes are a zeroed member.
// Values that are equal but differ in bits, such as 0 and -0, merely count as a change.
bool sameQuads(const std::vector<Quad>& a, const std::vector<Quad>& b) {
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(Quad)) == 0);
}
} // namespace

// Only the first effective call in a frame does anything, since it turns recording off; later
// quads then go straight to the back end when flushed.
void Renderer::coverBelow() {
    if (!_recording || !_clips.empty()) {
        return;
    }
    flush();
    _recording = false;
    const bool kept = _cacheValid && _cachedDesign == _design && _ops == _cachedOps &&
                      sameQuads(_opQuads, _cachedQuads);
    const bool still =
        _previousDesign == _design && _ops == _previousOps && sameQuads(_opQuads, _previousQuads);
    // A change that then stands still for a frame is drawn into the picture at once; what keeps
    // moving under the cover (an idle animation) every kCoverRefreshFrames frames, and shown
    // from the picture in between.
    const bool due = !kept && (still || ++_framesSincePicture >= kCoverRefreshFrames);
    // An outdated picture is shown only if it was made for the same design size; with no such
    // picture the content is drawn directly.
    const bool stale = !kept && !due && _cacheValid && _cachedDesign == _design;
    if (due && beginOffscreen()) {
        replay(_ops, _opQuads);
        endOffscreen();
        _cachedOps = _ops;
        _cachedQuads = _opQuads;
        _cachedDesign = _design;
        _cacheValid = true;
        _framesSincePicture = 0;
        // Drawing into the picture also goes through emitBatch, so such a frame counts those
        // batches plus one call for the picture itself.
        _stats.coverRedrawn = true;
    } else if (!kept && !stale) {
        replay(_ops, _opQuads);
    }
    // Swapping avoids a copy; the older lists left in _ops and _opQuads are cleared by the next
    // beginFrame.
    _previousOps.swap(_ops);
    _previousQuads.swap(_opQuads);
    _previousDesign = _design;
    if (!kept && !stale && !_stats.coverRedrawn) {
        return;
    }
    _stats.coverCached = true;
    drawOffscreen();
    ++_stats.drawCalls;
    if (_listener) {
        const Quad whole = wholeFrameQuad();
        _listener->onBatch(nullptr, BlendFunc{0x0001, 0x0000}, false, &whole, 1);
    }
}

Quad Renderer::wholeFrameQuad() const {
    Quad q;
    q.bl.x = q.tl.x = 0.0f;
    q.br.x = q.tr.x = _design.width;
    q.bl.y = q.br.y = 0.0f;
    q.tl.y = q.tr.y = _design.height;
    return q;
}

void Renderer::beginClip(bool inverted, float alphaThreshold) {
    // Pending quads belong to the clip state before this change, so they must go out first. The
    // other two clip calls flush for the same reason.
    flush();
    // With a limit of 8, layers 0 to 7 are active. A ninth clip is still pushed, so that its
    // endClip pops its own entry and not an enclosing one.
    bool active = static_cast<int>(_clips.size()) < kMaxClipDepth;
    if (!active) {
        ORCHARD_LOGW("render", "clips nested deeper than %d are drawn unclipped", kMaxClipDepth);
    }
    _clips.push_back(Clip{inverted, alphaThreshold, false, active});
    if (active) {
        emitClip({Op::ClipBegin, {}, 0, 0, static_cast<int>(_clips.size()) - 1, inverted});
    }
}

void Renderer::beginClipContent() {
    if (_clips.empty() || _clips.back().content) {
        return;
    }
    flush();
    _clips.back().content = true;
    if (_clips.back().active) {
        emitClip({Op::ClipContent, {}, 0, 0, static_cast<int>(_clips.size()) - 1, false});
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
        // After the pop the stack's size equals the index the clip had, so an only clip begins and
        // ends as layer 0.
        emitClip({Op::ClipEnd, {}, 0, 0, static_cast<int>(_clips.size()), false});
    }
}

void Renderer::countUpload(size_t bytes) {
    _stats.textureBytesUploaded += bytes;
    _textureBytesResident += bytes;
    _textureBytesUploadedTotal += bytes;
}

// New texels in an existing texture add to the traffic but not to the resident bytes.
void Renderer::countUpdate(size_t bytes) {
    _stats.textureBytesUploaded += bytes;
    _textureBytesUploadedTotal += bytes;
}

void Renderer::countRelease(size_t bytes) {
    // Capped so the unsigned total stops at zero: releasing 150 bytes with 100 resident leaves 0.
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

bool Renderer::mixesAdditiveWithAlpha() const {
    return false;
}

// With this default, recording never starts, so batches are submitted at each flush and coverBelow
// returns at once.
bool Renderer::canDrawOffscreen() const {
    return false;
}

bool Renderer::beginOffscreen() {
    return false;
}

void Renderer::endOffscreen() {}

void Renderer::drawOffscreen() {}

void Renderer::releaseOffscreen() {}

void Renderer::releaseTexture(uint32_t) {}

} // namespace engine
