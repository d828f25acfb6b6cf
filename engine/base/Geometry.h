/*
 * Small value types for points, sizes, rectangles and colours, plus the fitting of one shape
 * inside another. Rect is built from a Vec2 and a Size, and its edges are computed from them on
 * each call, so changing either member needs no update elsewhere. Equality compares members
 * exactly, without a tolerance for rounding in the float types.
 */
#pragma once

#include <algorithm>

#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(const Vec2& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(const Vec2& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    float length() const { return std::sqrt(x * x + y * y); }
    float distance(const Vec2& o) const { return (*this - o).length(); }
};

struct Size {
    float width = 0.0f;
    float height = 0.0f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr bool operator==(const Size& o) const {
        return width == o.width && height == o.height;
    }
    constexpr Size operator*(float s) const { return {width * s, height * s}; }
};

// The origin is the corner with the smallest x and y as long as the size is not negative; with a
// negative width or height, containsPoint finds nothing inside.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr float getMinX() const { return origin.x; }
    constexpr float getMaxX() const { return origin.x + size.width; }
    constexpr float getMinY() const { return origin.y; }
    constexpr float getMaxY() const { return origin.y + size.height; }
    constexpr bool containsPoint(const Vec2& p) const {
        // All four edges belong to the rectangle, so a point on the border shared by two adjoining
        // rectangles lies in both, and a rectangle of zero size still contains its origin.
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    constexpr bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
};

// The largest rectangle of `content`'s shape centred inside `outer`, in whole pixels: where a
// drawing of a fixed shape goes in a window of another (bars on the two free sides).
inline Rect letterbox(const Size& outer, const Size& content) {
    // An empty side would lead to a division by zero or a scale of no use, so the outer area is
    // returned whole.
    if (outer.width <= 0 || outer.height <= 0 || content.width <= 0 || content.height <= 0) {
        return Rect(0, 0, outer.width, outer.height);
    }
    // The smaller ratio makes the tighter side fit. For 720x1280 in 1000x1000 it is 0.78125,
    // giving 562.5x1000, rounded to 563x1000.
    float scale = std::min(outer.width / content.width, outer.height / content.height);
    float w = std::round(content.width * scale);
    float h = std::round(content.height * scale);
    // Flooring keeps the corner on a whole pixel: the 437 spare pixels of that example split into
    // 218 on the left and 219 on the right.
    return Rect(std::floor((outer.width - w) / 2), std::floor((outer.height - h) / 2), w, h);
}

struct Color3B {
    uint8_t r = 255, g = 255, b = 255;
    constexpr bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    static const Color3B WHITE;
    static const Color3B BLACK;
};
// Defined after the struct because a constexpr member of its own type needs the type complete;
// inline lets several source files include the definition.
inline constexpr Color3B Color3B::WHITE{255, 255, 255};
inline constexpr Color3B Color3B::BLACK{0, 0, 0};

struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Color4B& o) const {
        return r == o.r && g == o.g && b == o.b && a == o.a;
    }
};

// Channels are floats with 1.0 as the default, and nothing here clamps them.
struct Color4F {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
    constexpr bool operator==(const Color4F& o) const {
        return r == o.r && g == o.g && b == o.b && a == o.a;
    }
};

} // namespace engine
