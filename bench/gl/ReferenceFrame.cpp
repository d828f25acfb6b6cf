/*
 * Records the batches a renderer reports and draws them again with one small shader and two
 * generated textures. onBatch() copies the quads into one array and notes where the batch lies in
 * it; draw() has retexture() make a second copy with new texture coordinates, then uploads and
 * draws batch by batch. The recording itself is not changed by drawing, so it can be drawn again,
 * at another viewport size too, until clear(). Construction, destruction and draw() call GL and
 * need its context to be current.
 */
#include "bench/gl/ReferenceFrame.h"

#include "engine/render/TextureCache.h"

#include <GLES2/gl2.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

constexpr int kTextureSize = 512; // A power of two, so quads larger than it repeat it.
// A 16-bit index reaches 65536 vertices, four to a quad, which makes 16384 quads. The last one
// uses vertices 65532 to 65535. Both buffers are sized by this.
constexpr size_t kMaxQuads = 65536 / 4;

// u_scale is 2 divided by the design size, so positions from 0 to the design size land in -1 to 1:
// with a width of 640, x = 320 becomes 320 * 2 / 640 - 1 = 0, the middle.
constexpr const char* kVertexShader = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform vec2 u_scale;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    gl_Position = vec4(a_position * u_scale - 1.0, 0.0, 1.0);
    v_color = a_color;
    v_texCoord = a_texCoord;
}
)";

constexpr const char* kFragmentShader = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";

// Returns 0 when the source does not compile, which the constructor tests for. Otherwise the
// caller has to delete the shader.
GLuint compile(GLenum type, const char* source) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    return ok ? shader : 0;
}

// Soft round shapes on a clear ground, like sprites: every texel blends.
GLuint makeTexture(int seed) {
    std::vector<uint8_t> texels(size_t(kTextureSize) * kTextureSize * 4);
    for (int y = 0; y < kTextureSize; ++y) {
        for (int x = 0; x < kTextureSize; ++x) {
            // The texture is a grid of 8 by 8 tiles of 64 texels, each with a disc around its
            // point (32, 32). edge is 0 at that point and 1 at the rim.
            const float dx = float(x % 64) - 32.0f, dy = float(y % 64) - 32.0f;
            const float edge = std::sqrt(dx * dx + dy * dy) / 32.0f;
            uint8_t* t = &texels[(size_t(y) * kTextureSize + x) * 4];
            t[0] = uint8_t((x * 3 + seed * 70) & 255);
            t[1] = uint8_t((y * 5 + seed * 40) & 255);
            t[2] = uint8_t(((x ^ y) + seed * 90) & 255);
            // Alpha falls from 255 at the centre through 155 at 16 texels to 56 just inside the
            // rim, and is 40 outside it.
            t[3] = uint8_t(edge < 1.0f ? 255 - int(edge * 200) : 40);
        }
    }
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The default minifying filter wants mipmaps. None are made here, so without this line the
    // texture would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kTextureSize, kTextureSize, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, texels.data());
    return id;
}

// Gives the length of an edge in pixels. Each axis is scaled before measuring, so a rotated quad
// is measured rightly even when the two scales differ.
float length(const engine::Vertex& a, const engine::Vertex& b, float sx, float sy) {
    const float dx = (b.x - a.x) * sx, dy = (b.y - a.y) * sy;
    return std::sqrt(dx * dx + dy * dy);
}

} // namespace

ReferenceFrame::ReferenceFrame() {
    GLuint vs = compile(GL_VERTEX_SHADER, kVertexShader);
    GLuint fs = compile(GL_FRAGMENT_SHADER, kFragmentShader);
    // Returning here leaves _program at 0, so isReady() is false and draw() does nothing.
    if (!vs || !fs) {
        std::fprintf(stderr, "reference: shaders do not compile\n");
        return;
    }
    _program = glCreateProgram();
    glAttachShader(_program, vs);
    glAttachShader(_program, fs);
    // Locations take effect at the next link, so they are bound before glLinkProgram(). draw()
    // relies on the numbers 0, 1 and 2.
    glBindAttribLocation(_program, 0, "a_position");
    glBindAttribLocation(_program, 1, "a_color");
    glBindAttribLocation(_program, 2, "a_texCoord");
    glLinkProgram(_program);
    // The shaders are attached, so this only marks them; they go when the program does.
    glDeleteShader(vs);
    glDeleteShader(fs);
    _scaleLocation = glGetUniformLocation(_program, "u_scale");
    _textures[0] = makeTexture(0);
    _textures[1] = makeTexture(1);
    std::vector<GLushort> indices(kMaxQuads * 6);
    for (size_t q = 0; q < kMaxQuads; ++q) {
        const auto b = GLushort(q * 4);
        // Two triangles share the edge between corners 1 and 2: quad 0 gives 0 1 2 2 1 3, quad 1
        // gives 4 5 6 6 5 7.
        const GLushort corner[6] = {
            b, GLushort(b + 1), GLushort(b + 2), GLushort(b + 2), GLushort(b + 1), GLushort(b + 3)};
        std::copy(corner, corner + 6, indices.begin() + ptrdiff_t(q * 6));
    }
    glGenBuffers(1, &_indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(GLushort)),
                 indices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &_vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    // Only reserves the storage; draw() fills it anew for each batch.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(kMaxQuads * sizeof(engine::Quad)), nullptr,
                 GL_DYNAMIC_DRAW);
}

ReferenceFrame::~ReferenceFrame() {
    // GL ignores the name 0 here, so this also holds after a constructor that returned early.
    glDeleteTextures(2, _textures);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
    if (_program) {
        glDeleteProgram(_program);
    }
}

void ReferenceFrame::clear() {
    _batches.clear();
    _quads.clear();
    // _textureSlot is not reset, so the next batch with a texture takes the other slot from the
    // last one used.
    _lastTexture = nullptr;
}

void ReferenceFrame::onBatch(const engine::Texture2D* texture, const engine::BlendFunc& blend,
                             bool stencil, const engine::Quad* quads, size_t count) {
    // The slot flips only when the texture differs from that of the batch before: A, A, B, A
    // recorded from slot 0 gives 1, 1, 0, 1. Neighbouring batches thus change texture exactly
    // where the game's did.
    if (texture != _lastTexture) {
        _textureSlot = 1 - _textureSlot;
        _lastTexture = texture;
    }
    // The start is taken before the quads are appended. It is an index, not a pointer, because the
    // vector may move its storage as it grows.
    _batches.push_back({_quads.size(), count, blend, stencil, _textureSlot, texture});
    _quads.insert(_quads.end(), quads, quads + count);
}

// Each quad samples its own spot of the texture at one texel per pixel of the screen.
void ReferenceFrame::retexture(float sx, float sy) {
    _drawn = _quads;
    for (size_t i = 0; i < _drawn.size(); ++i) {
        engine::Quad& q = _drawn[i];
        // Spreads the starting points over the texture: quad 1 starts at texel (37, 91), and quad
        // 14 wraps from 518 to 6 across.
        const float u0 = float((i * 37) % kTextureSize) / kTextureSize;
        const float v0 = float((i * 91) % kTextureSize) / kTextureSize;
        // An edge of 128 pixels spans 0.25 of the texture, one of 1024 pixels spans 2 and so
        // repeats it. Width comes from the bottom edge and height from the left one.
        const float du = length(q.bl, q.br, sx, sy) / kTextureSize;
        const float dv = length(q.bl, q.tl, sx, sy) / kTextureSize;
        q.bl.u = u0, q.bl.v = v0 + dv;
        q.br.u = u0 + du, q.br.v = v0 + dv;
        q.tl.u = u0, q.tl.v = v0;
        q.tr.u = u0 + du, q.tr.v = v0;
    }
}

void ReferenceFrame::print() const {
    for (const Batch& b : _batches) {
        std::string name =
            b.gameTexture ? engine::TextureCache::getInstance()->getKeyForTexture(b.gameTexture)
                          : "(colour)";
        if (name.empty()) {
            name = "(uncached)";
        }
        const size_t at = name.find("publish/");
        std::fprintf(stderr, "  %-52s %s%s %zu\n",
                     at == std::string::npos ? name.c_str() : name.c_str() + at,
                     b.blend == engine::BlendFunc::ADDITIVE ? "add" : "alpha",
                     b.stencil ? " stencil" : "", b.count);
    }
}

void ReferenceFrame::draw(int viewportWidth, int viewportHeight, const engine::Size& design) {
    if (!_program) {
        return;
    }
    // The scales are pixels per design unit: a viewport 720 wide that shows 360 units gives 2.
    retexture(float(viewportWidth) / design.width, float(viewportHeight) / design.height);
    glViewport(0, 0, viewportWidth, viewportHeight);
    // glClear() obeys the scissor box and the write masks, so whatever the game left set is undone
    // before the clear.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_BLEND);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xFF);
    glClearColor(0, 0, 0, 1);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glUseProgram(_program);
    glUniform2f(_scaleLocation, 2.0f / design.width, 2.0f / design.height);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    const auto stride = GLsizei(sizeof(engine::Vertex));
    for (GLuint a = 0; a < 3; ++a) {
        glEnableVertexAttribArray(a);
    }
    // The pointers refer to the buffer bound at this moment, so _vertexBuffer must be bound first.
    // Colour bytes are normalised: 255 reaches the shader as 1.0.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(engine::Vertex, x)));
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(engine::Vertex, r)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(engine::Vertex, u)));
    glActiveTexture(GL_TEXTURE0);
    for (const Batch& batch : _batches) {
        // A stencil pass writes the stencil, not the colour, as the game's clips do.
        glColorMask(!batch.stencil, !batch.stencil, !batch.stencil, !batch.stencil);
        glBlendFunc(batch.blend.src, batch.blend.dst);
        glBindTexture(GL_TEXTURE_2D, _textures[batch.texture]);
        // Each batch is written to the start of the buffer, so the same indices from 0 and the
        // same attribute pointers serve them all.
        glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(batch.count * sizeof(engine::Quad)),
                        &_drawn[batch.first]);
        glDrawElements(GL_TRIANGLES, GLsizei(batch.count * 6), GL_UNSIGNED_SHORT, nullptr);
    }
    // The last batch may have been a stencil pass, which would leave colour writes off for whoever
    // draws next.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}
