/*
 * Draws batches of textured quads with OpenGL ES 2, clips them through the stencil buffer and
 * keeps textures and an offscreen picture on the GPU. onBeginFrame sets the state the rest of the
 * frame leans on: viewport, scissor, buffers, vertex layout and the design-to-clip scale.
 * submitBatch then copies quads into one shared vertex buffer and draws them through a fixed index
 * buffer. The bound texture, program and blend function are cached to skip repeated GL calls, so
 * code that changes one of them directly must correct its cached value. The GL calls need the
 * context current, from construction to destruction.
 */
#include "engine/render/GLRenderer.h"

#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstddef>
#include <new>
#include <string>
#include <vector>

namespace engine {

namespace {
constexpr const char* kTag = "render";
// Indices are 16 bits wide and a quad has four vertices, so one draw call reaches 16384 quads, the
// last using vertices 65532 to 65535.
constexpr size_t kMaxQuads = 65536 / 4;

// v_over carries the blend kind to the mixed shader: an additive value of 0 gives 1 (blended
// over), and 1 gives 0 (added).
constexpr const char* kVertexShader = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
attribute float a_additive;
uniform vec2 u_scale;
uniform vec2 u_offset;
varying vec4 v_color;
varying vec2 v_texCoord;
varying float v_over;
void main() {
    gl_Position = vec4(a_position * u_scale + u_offset, 0.0, 1.0);
    v_color = a_color;
    v_texCoord = a_texCoord;
    v_over = 1.0 - a_additive;
}
)";

constexpr const char* kColorShader = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";

// Drawn with glBlendFunc(ONE, ONE_MINUS_SRC_ALPHA): a quad blended over gives the colours of
// (SRC_ALPHA, ONE_MINUS_SRC_ALPHA), an additive one (alpha 0 on the way out) those of
// (SRC_ALPHA, ONE), so both share one draw call.
constexpr const char* kMixedShader = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec4 v_color;
varying vec2 v_texCoord;
varying float v_over;
void main() {
    vec4 c = texture2D(u_texture, v_texCoord) * v_color;
    gl_FragColor = vec4(c.rgb * c.a, c.a * v_over);
}
)";
constexpr BlendFunc kPremultiplied{0x0001, 0x0303}; // GL_ONE, GL_ONE_MINUS_SRC_ALPHA

// The stencil pass keeps only fragments above the threshold.
constexpr const char* kStencilShader = R"(
precision mediump float;
uniform sampler2D u_texture;
uniform float u_threshold;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    vec4 c = texture2D(u_texture, v_texCoord) * v_color;
    if (c.a <= u_threshold) {
        discard;
    }
    gl_FragColor = c;
}
)";

// Every program is linked with these same locations, so the vertex layout set once in onBeginFrame
// serves them all.
enum Attribute : GLuint { kPosition = 0, kColor = 1, kTexCoord = 2, kAdditive = 3 };

// Returns 0 after logging the compiler's message, which is cut to fit the 512-byte buffer.
GLuint compile(GLenum type, const char* source) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[512] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        ORCHARD_LOGE(kTag, "shader does not compile: %s", log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

GLuint link(const char* fragmentSource) {
    GLuint vs = compile(GL_VERTEX_SHADER, kVertexShader);
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource);
    if (!vs || !fs) {
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    // Locations take effect at link time, so they must be bound before glLinkProgram.
    glBindAttribLocation(program, kPosition, "a_position");
    glBindAttribLocation(program, kColor, "a_color");
    glBindAttribLocation(program, kTexCoord, "a_texCoord");
    glBindAttribLocation(program, kAdditive, "a_additive");
    glLinkProgram(program);
    // The shaders are still attached, so GL only marks them here and frees them together with the
    // program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        ORCHARD_LOGE(kTag, "shader program does not link");
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

// With `mipmaps`, the texture is sampled trilinearly from a chain of halved copies, which a
// picture drawn smaller than its texels needs to stay smooth (and to be read from memory at
// the size it is drawn, not at its own).
GLuint uploadPixels(int width, int height, const void* pixels, bool mipmaps = false) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // OpenGL ES 2 on its own samples textures of other than power-of-two sizes only when they
    // clamp to the edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    if (mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    // The new texture stays bound, so a caller in the middle of a frame must reset _boundTexture.
    return id;
}

bool isPowerOfTwo(int n) {
    // n & (n - 1) clears the lowest set bit: 64 gives 0, while 96 gives 64 and is refused.
    return n > 0 && (n & (n - 1)) == 0;
}

// OpenGL ES 2 (and WebGL 1) makes mipmaps of power-of-two textures only, unless told otherwise.
bool mipmapsOfAnySize() {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    // glGetString may return null, which counts here as an empty string and so as no support.
    const std::string v = version ? version : "", e = extensions ? extensions : "";
    return v.find("OpenGL ES 3") != std::string::npos ||
           e.find("GL_OES_texture_npot") != std::string::npos ||
           e.find("GL_ARB_texture_non_power_of_two") != std::string::npos;
}

GLuint stencilBit(int layer) {
    // Layer 0 owns bit 1 and layer 7 owns bit 128, so an 8-bit stencil holds eight nested layers,
    // 0 to 7.
    return 1u << layer;
}

// This layer's bit and every outer layer's bit.
GLuint stencilMaskUpTo(int layer) {
    // Layer 2 gives 7, the bits of layers 0, 1 and 2.
    return (1u << (layer + 1)) - 1u;
}
} // namespace

// If a program fails to build, the constructor stops here with _ready false; drawing, reading back
// and texture uploads then return early.
GLRenderer::GLRenderer() {
    _ready = buildPrograms();
    if (!_ready) {
        return;
    }
    buildBuffers();
    _mipmapsOfAnySize = mipmapsOfAnySize();
    // The window's framebuffer need not be number 0, so the one bound now is remembered for
    // endOffscreen to return to.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &_windowFramebuffer);
    // Quads without a texture sample this white texel, which leaves their vertex colour unchanged,
    // so they need no shader of their own.
    const uint8_t white[4] = {255, 255, 255, 255};
    _whiteTexture = uploadPixels(1, 1, white);
    setCurrent(this);
}

GLRenderer::~GLRenderer() {
    // Every texture's handle dies with the context's objects.
    Texture2D::forEachLiveTexture([](Texture2D& texture) {
        // Textures can outlive the renderer, so each must drop its id; the number would mean
        // nothing, or another texture, in a later context.
        if (texture.getBackendId() != 0) {
            GLuint id = texture.getBackendId();
            glDeleteTextures(1, &id);
            texture.forgetBackend();
        }
    });
    if (_whiteTexture) {
        glDeleteTextures(1, &_whiteTexture);
    }
    releaseOffscreen();
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
    // A program that failed to build has the id 0, which glDeleteProgram ignores.
    glDeleteProgram(_color.id);
    glDeleteProgram(_mixed.id);
    glDeleteProgram(_stencil.id);
}

bool GLRenderer::buildPrograms() {
    _color.id = link(kColorShader);
    _mixed.id = link(kMixedShader);
    _stencil.id = link(kStencilShader);
    if (!_color.id || !_mixed.id || !_stencil.id) {
        return false;
    }
    // A uniform that a program lacks gets the location -1. Only the stencil program has
    // u_threshold.
    for (Program* p : {&_color, &_mixed, &_stencil}) {
        p->scale = glGetUniformLocation(p->id, "u_scale");
        p->offset = glGetUniformLocation(p->id, "u_offset");
        p->texture = glGetUniformLocation(p->id, "u_texture");
        p->threshold = glGetUniformLocation(p->id, "u_threshold");
    }
    return true;
}

// Fills the index buffer once for the largest batch. Quad 1, for example, gets 4, 5, 6 and 6, 5,
// 7: two triangles sharing the edge from br to tl. This relies on Quad storing its corners in the
// order bl, br, tl, tr.
void GLRenderer::buildBuffers() {
    std::vector<GLushort> indices(kMaxQuads * 6);
    for (size_t q = 0; q < kMaxQuads; ++q) {
        auto base = static_cast<GLushort>(q * 4);
        // Quad corners: bl, br, tl, tr.
        GLushort corner[6] = {base,
                              GLushort(base + 1),
                              GLushort(base + 2),
                              GLushort(base + 2),
                              GLushort(base + 1),
                              GLushort(base + 3)};
        std::copy(corner, corner + 6, indices.begin() + q * 6);
    }
    glGenBuffers(1, &_indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(GLushort)),
                 indices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &_vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    // Only reserves the space; submitBatch and drawOffscreen write their quads over its start.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(kMaxQuads * sizeof(Quad)), nullptr, GL_DYNAMIC_DRAW);
}

void GLRenderer::onBeginFrame(const Size& designSize, const Color4F& clearColor) {
    // A window resized to another shape shows the design whole, with bars on the free sides.
    _area = letterbox(Size(float(_viewportWidth), float(_viewportHeight)), designSize);
    glViewport(0, 0, _viewportWidth, _viewportHeight);
    // glClear obeys the scissor, so it must be off here for the bars to be cleared to black. It is
    // then set to the design area, which keeps the second clear and the drawing off the bars.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    const GLint areaX = GLint(_area.origin.x), areaY = GLint(_area.origin.y);
    const GLsizei areaW = GLsizei(_area.size.width), areaH = GLsizei(_area.size.height);
    glViewport(areaX, areaY, areaW, areaH);
    glEnable(GL_SCISSOR_TEST);
    glScissor(areaX, areaY, areaW, areaH);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_BLEND);
    // Emptying the caches makes the first batch set its state afresh. Resetting the program
    // matters most, as useProgram sends the scale only on a switch and the design size may have
    // changed.
    _blend = {0, 0};
    _boundTexture = 0;
    _currentProgram = 0;
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // onClipContent and onClipEnd leave the stencil mask at 0, and glClear obeys that mask, so it
    // is opened before the clear below.
    glStencilMask(0xFF);
    glClearColor(clearColor.r, clearColor.g, clearColor.b, clearColor.a);
    // Kept for beginOffscreen, which clears its picture to the same colour.
    _clear[0] = clearColor.r, _clear[1] = clearColor.g, _clear[2] = clearColor.b;
    _clear[3] = clearColor.a;
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // Design units to clip space: the design area fills the viewport (exact fit).
    float w = designSize.width > 0 ? designSize.width : 1.0f;
    float h = designSize.height > 0 ? designSize.height : 1.0f;
    // With the offset of -1 from useProgram, a design 720 wide maps x = 0 to -1 and x = 720 to 1.
    _scale[0] = 2.0f / w;
    _scale[1] = 2.0f / h;
    // A 720-unit design shown 1080 pixels wide gives 1.5; wantsMipmaps compares this with a
    // texture's content scale.
    _pixelsPerUnit = _area.size.width / w;
    // glVertexAttribPointer records the buffer bound at the time of the call, so the binding comes
    // first. Both buffers must stay bound until the frame ends, since the draw calls do not bind
    // them again.
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    auto stride = GLsizei(sizeof(Vertex));
    glEnableVertexAttribArray(kPosition);
    glEnableVertexAttribArray(kColor);
    glEnableVertexAttribArray(kTexCoord);
    glEnableVertexAttribArray(kAdditive);
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, x)));
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, r)));
    glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, u)));
    // Not normalised, unlike the colour: a byte of 1 reaches the shader as 1.0, whereas a colour
    // byte needs 255 for that.
    glVertexAttribPointer(kAdditive, 1, GL_UNSIGNED_BYTE, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, additive)));
}

void GLRenderer::onEndFrame() {
    // Hands the queued commands to the driver without waiting for them; showing the frame is left
    // to the window's swap.
    glFlush();
}

// Uniforms belong to a program, so the scale, offset and texture unit are sent at each switch.
// While the same program stays current they still hold, because the scale changes only in
// onBeginFrame.
void GLRenderer::useProgram(const Program& program) {
    if (_currentProgram == program.id) {
        return;
    }
    _currentProgram = program.id;
    glUseProgram(program.id);
    glUniform2f(program.scale, _scale[0], _scale[1]);
    glUniform2f(program.offset, -1.0f, -1.0f);
    glUniform1i(program.texture, 0);
}

void GLRenderer::applyBlend(const BlendFunc& blend) {
    if (blend == _blend) {
        return;
    }
    _blend = blend;
    glBlendFunc(blend.src, blend.dst);
}

// Draws one batch with a single draw call. `count` must not exceed kMaxQuads, the capacity of both
// buffers, and onBeginFrame must have run to set up the vertex layout.
void GLRenderer::submitBatch(const BatchKey& key, const Quad* quads, size_t count) {
    if (!_ready) {
        return;
    }
    const bool stencil = key.pass == Pass::Stencil;
    // Only a batch that holds additive quads pays for the premultiplying shader.
    const bool mixed =
        !stencil && key.blend == BlendFunc::ALPHA_NON_PREMULTIPLIED &&
        std::any_of(quads, quads + count, [](const Quad& q) { return q.bl.additive; });
    // A quad counts as additive by its bl corner, while the shader reads the flag of each vertex,
    // so the four corners must agree. In the mixed shader an additive red of 1 at alpha 0.5 leaves
    // as 0.5 with alpha 0, so the destination is kept whole and 0.5 is added.
    useProgram(stencil ? _stencil : mixed ? _mixed : _color);
    if (stencil) {
        // A threshold of 1 or more becomes -1, which no alpha falls to, so whole quads count as
        // the stencil's shape. At 0.5, an alpha of 0.5 is discarded and 0.6 is kept.
        glUniform1f(_stencil.threshold, key.alphaThreshold >= 1.0f ? -1.0f : key.alphaThreshold);
    }
    applyBlend(mixed ? kPremultiplied : key.blend);
    if (key.texture && !key.texture->getBackendId()) {
        return; // Its pixels could not be read: drawn as nothing rather than as white.
    }
    GLuint texture = key.texture ? key.texture->getBackendId() : _whiteTexture;
    if (texture != _boundTexture) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture);
        _boundTexture = texture;
    }
    // Overwriting the start of the buffer does not disturb earlier batches, since GL carries out
    // draws and updates in the order they were issued.
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(count * sizeof(Quad)), quads);
    // The null pointer is an offset of 0 into the bound index buffer, so the first count * 6
    // indices are used.
    glDrawElements(GL_TRIANGLES, GLsizei(count * 6), GL_UNSIGNED_SHORT, nullptr);
}

// Starts clipping for one nesting level. The quads submitted next form the stencil's shape, until
// onClipContent switches to the clipped content and onClipEnd returns to the level outside. Each
// layer writes only its own bit, so outer shapes survive.
void GLRenderer::onClipBegin(int layer, bool inverted) {
    GLuint bit = stencilBit(layer);
    glEnable(GL_STENCIL_TEST);
    // Start this layer's bit everywhere as "outside the stencil" (1 when inverted).
    glStencilMask(bit);
    // The write mask lets just this layer's bit through, so 0xFF sets that bit and leaves the
    // others alone.
    glClearStencil(inverted ? 0xFF : 0);
    glClear(GL_STENCIL_BUFFER_BIT);
    // The stencil's fragments set (or, inverted, clear) the bit without touching colour;
    // only where the outer layers let things through.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    GLuint outer = layer > 0 ? stencilMaskUpTo(layer - 1) : 0;
    // The reference is both compared, on the outer bits only, and written, on this layer's bit
    // only. For layer 1 the bit is 2 and the outer mask 1: the reference 3 passes where layer 0
    // let through and sets bit 2, while the inverted reference 1 passes at the same places and
    // clears it. At layer 0 the mask is 0, so the test passes everywhere.
    glStencilFunc(GL_EQUAL, GLint((inverted ? 0 : bit) | outer), outer);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
}

// Content shows only where its own bit and those of the outer layers are all 1: layer 1 compares
// with 3. This serves inverted layers too, since their bit stays 1 outside the shape.
void GLRenderer::setStencilForContent(int layer) {
    GLuint mask = stencilMaskUpTo(layer);
    glStencilFunc(GL_EQUAL, GLint(mask), mask);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void GLRenderer::onClipContent(int layer) {
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Content must not write to the stencil, or it would change the clipping of what is drawn
    // after it.
    glStencilMask(0);
    setStencilForContent(layer);
}

void GLRenderer::onClipEnd(int layer) {
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0);
    // The outermost layer switches the test off; a deeper one returns to its parent's mask. The
    // finished layer's bit is left as it is, since that mask ignores it and the next onClipBegin
    // on this layer clears it.
    if (layer <= 0) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    setStencilForContent(layer - 1);
}

// Reads the whole viewport, bars included, from the framebuffer that is bound. Returns nothing
// when the renderer is not ready, the image is empty or memory for the rows runs out.
std::optional<Image> GLRenderer::readPixels() {
    if (!_ready) {
        return std::nullopt;
    }
    Image image(_viewportWidth, _viewportHeight);
    if (image.empty()) {
        return std::nullopt;
    }
    std::vector<uint8_t> rows;
    try {
        rows.resize(size_t(_viewportWidth) * _viewportHeight * 4);
    } catch (const std::bad_alloc&) {
        ORCHARD_LOGE(kTag, "no memory to read back the %d x %d screen", _viewportWidth,
                     _viewportHeight);
        return std::nullopt;
    }
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, _viewportWidth, _viewportHeight, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    size_t stride = size_t(_viewportWidth) * 4;
    for (int y = 0; y < _viewportHeight; ++y) {
        // GL counts rows from the bottom; images from the top.
        const uint8_t* src = rows.data() + size_t(_viewportHeight - 1 - y) * stride;
        std::copy(src, src + stride, image.getData().begin() + ptrdiff_t(y * stride));
    }
    // The alpha left in the frame is a by-product of blending and would make parts of the picture
    // see-through, so it is set to opaque.
    for (size_t i = 3; i < image.getData().size(); i += 4) {
        image.getData()[i] = 255;
    }
    return image;
}

// Brings a texture's GPU copy up to date. One that already has an id only receives its queued
// updates; one without is created from its pending image, or left alone if there is none.
void GLRenderer::prepareTexture(Texture2D& texture) {
    const Image* pending = texture.getPendingImage();
    if (_ready && texture.getBackendId() != 0 && texture.hasUpdates()) {
        sendUpdates(texture);
    }
    if (!_ready || texture.getBackendId() != 0 || !pending) {
        return;
    }
    const int w = pending->getWidth(), h = pending->getHeight();
    const bool mipmaps = wantsMipmaps(texture);
    GLuint id = uploadPixels(w, h, pending->getData().data(), mipmaps);
    // A mipmap chain adds a third.
    const size_t bytes = size_t(w) * size_t(h) * 4 * (mipmaps ? 4 : 3) / 3;
    // The recorded size also tells sendUpdates whether there are mipmaps: a 64 x 64 texture takes
    // 16384 bytes without them and 21845 with them.
    _textureBytes[id] = bytes;
    countUpload(bytes);
    // uploadPixels bound the new texture behind the cache's back.
    _boundTexture = 0;
    texture.markUploaded(id);
}

// Copies queued rectangles into an existing texture. Each must lie within the texture, or GL
// rejects that copy.
void GLRenderer::sendUpdates(Texture2D& texture) {
    glBindTexture(GL_TEXTURE_2D, texture.getBackendId());
    _boundTexture = 0;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (const Texture2D::Update& update : texture.takeUpdates()) {
        const Image& image = update.image;
        glTexSubImage2D(GL_TEXTURE_2D, 0, update.x, update.y, image.getWidth(), image.getHeight(),
                        GL_RGBA, GL_UNSIGNED_BYTE, image.getData().data());
        countUpdate(size_t(image.getWidth()) * size_t(image.getHeight()) * 4);
    }
    // Made with mipmaps (it holds more than its base level): they follow the new texels.
    const auto held = _textureBytes.find(texture.getBackendId());
    const size_t base = size_t(texture.getPixelsWide()) * size_t(texture.getPixelsHigh()) * 4;
    if (held != _textureBytes.end() && held->second > base) {
        // Works on the texture bound at the top of this method, so nothing else may be bound in
        // between.
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

// Redirects drawing into a picture of the viewport's size until endOffscreen. It is kept between
// calls and made anew only when the viewport changes. On false the window's framebuffer is the
// target and there is no picture to draw. Call it after onBeginFrame, whose viewport, scissor and
// clear colour it uses.
bool GLRenderer::beginOffscreen() {
    if (!_ready) {
        return false;
    }
    if (_offscreenWidth != _viewportWidth || _offscreenHeight != _viewportHeight) {
        releaseOffscreen();
        glGenTextures(1, &_offscreenTexture);
        glBindTexture(GL_TEXTURE_2D, _offscreenTexture);
        // The picture is drawn back at its own size, pixel for pixel, so no filtering is wanted.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, _viewportWidth, _viewportHeight, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
        _boundTexture = 0;
        glGenRenderbuffers(1, &_offscreenStencil);
        glBindRenderbuffer(GL_RENDERBUFFER, _offscreenStencil);
        // The picture needs a stencil of its own, as clipping inside it cannot use the window's.
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, _viewportWidth, _viewportHeight);
        glGenFramebuffers(1, &_offscreenFramebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _offscreenFramebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                               _offscreenTexture, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                  _offscreenStencil);
        _offscreenWidth = _viewportWidth;
        _offscreenHeight = _viewportHeight;
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            ORCHARD_LOGW(kTag, "no offscreen picture here: what lies under a cover is redrawn");
            // The window's framebuffer is bound before the incomplete one is deleted.
            // releaseOffscreen sets the stored size to 0, so a later call tries again.
            glBindFramebuffer(GL_FRAMEBUFFER, GLuint(_windowFramebuffer));
            releaseOffscreen();
            return false;
        }
        // Five bytes a pixel: four for the RGBA colour and one for the stencil.
        countUpload(size_t(_viewportWidth) * size_t(_viewportHeight) * 5);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _offscreenFramebuffer);
    // The same clear as the frame's, so the picture holds the very pixels the frame would.
    glStencilMask(0xFF);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(_clear[0], _clear[1], _clear[2], _clear[3]);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    return true;
}

void GLRenderer::endOffscreen() {
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(_windowFramebuffer));
}

// Draws the kept picture over the design area, or nothing when there is none. It must follow
// endOffscreen, because sampling a texture that is also the drawing target is undefined in GL.
void GLRenderer::drawOffscreen() {
    if (!_offscreenTexture) {
        return;
    }
    useProgram(_color);
    if (_boundTexture != _offscreenTexture) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, _offscreenTexture);
        _boundTexture = _offscreenTexture;
    }
    // The design area's pixels of the picture (rows from the bottom, as GL keeps them).
    const float w = _scale[0] > 0 ? 2.0f / _scale[0] : 1.0f;
    // Undoes the scale from onBeginFrame to get the design size back: 2 / (2 / 1280) is 1280.
    const float h = _scale[1] > 0 ? 2.0f / _scale[1] : 1.0f;
    // The picture includes the bars, so only the design area is sampled. With a viewport 1000 wide
    // and an area 720 wide starting at 140, u runs from 0.14 to 0.86.
    const float u0 = _area.origin.x / float(_offscreenWidth);
    const float v0 = _area.origin.y / float(_offscreenHeight);
    const float u1 = (_area.origin.x + _area.size.width) / float(_offscreenWidth);
    const float v1 = (_area.origin.y + _area.size.height) / float(_offscreenHeight);
    Quad quad;
    quad.bl = {0, 0, 255, 255, 255, 255, u0, v0};
    quad.br = {w, 0, 255, 255, 255, 255, u1, v0};
    quad.tl = {0, h, 255, 255, 255, 255, u0, v1};
    quad.tr = {w, h, 255, 255, 255, 255, u1, v1};
    // The picture is already blended, so its pixels replace what is there. Only the enable switch
    // changes, which keeps the cached blend function true.
    glDisable(GL_BLEND);
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(sizeof(Quad)), &quad);
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, nullptr);
    glEnable(GL_BLEND);
}

void GLRenderer::releaseOffscreen() {
    if (_offscreenFramebuffer) {
        glDeleteFramebuffers(1, &_offscreenFramebuffer);
    }
    if (_offscreenStencil) {
        glDeleteRenderbuffers(1, &_offscreenStencil);
    }
    if (_offscreenTexture) {
        glDeleteTextures(1, &_offscreenTexture);
        // GL may give a deleted name to the next texture; a stale cache would then skip a bind
        // that is needed.
        if (_boundTexture == _offscreenTexture) {
            _boundTexture = 0;
        }
        countRelease(size_t(_offscreenWidth) * size_t(_offscreenHeight) * 5);
    }
    // Cleared last, because the count above still needs the old size. Zeros also let this method
    // run again with nothing to delete.
    _offscreenFramebuffer = _offscreenStencil = _offscreenTexture = 0;
    _offscreenWidth = _offscreenHeight = 0;
}

// Decides once, at upload, whether a texture gets mipmaps, so resizing the window later does not
// change textures already made.
bool GLRenderer::wantsMipmaps(const Texture2D& texture) const {
    // The design drawn at fewer pixels per unit than the picture's texels (a 2x picture on a
    // window a little above the 1x set's width): the picture is drawn smaller than it is.
    const float drawn = _pixelsPerUnit > 0 ? _pixelsPerUnit : 1.0f;
    const bool smaller = float(texture.getContentScale()) > drawn * kMipmapAbove;
    const int w = texture.getPixelsWide(), h = texture.getPixelsHigh();
    // Without support for other sizes, a mipmapped texture that is not a power of two would be
    // incomplete and sample as black.
    return smaller && (_mipmapsOfAnySize || (isPowerOfTwo(w) && isPowerOfTwo(h)));
}

void GLRenderer::releaseTexture(uint32_t id) {
    // The bytes are those recorded at upload, mipmaps included, so the count falls by what it
    // rose.
    if (auto it = _textureBytes.find(id); it != _textureBytes.end()) {
        countRelease(it->second);
        _textureBytes.erase(it);
    }
    GLuint name = id;
    glDeleteTextures(1, &name);
    if (_boundTexture == id) {
        _boundTexture = 0;
    }
}

} // namespace engine
