#include "engine/ui/LayoutAnimation.h"

#include "engine/ui/Widget.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float mix(float a, float b, float u) {
    return a + (b - a) * u;
}
Vec2 mix(const Vec2& a, const Vec2& b, float u) {
    return Vec2(mix(a.x, b.x, u), mix(a.y, b.y, u));
}
// Visibility cannot be blended, so it keeps the earlier key's value until the next key is reached.
bool mix(bool a, bool, float) {
    return a;
}

// The value of a property at `time`, or false when it has no keys.
template <typename T>
bool valueAt(const std::vector<LayoutKey<T>>& keys, float time, T& out) {
    if (keys.empty()) {
        return false;
    }
    // Finds the first key later than time, so a key exactly at time already counts as the one
    // before.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const LayoutKey<T>& k) { return t < k.time; });
    // Outside the keys the nearest value holds: the first before the start, the last after the
    // end.
    if (next == keys.begin()) {
        out = keys.front().value;
    } else if (next == keys.end()) {
        out = keys.back().value;
    } else {
        const LayoutKey<T>& from = *(next - 1);
        float span = next->time - from.time;
        // With keys at 1 and 3, time 1.5 gives u = 0.25. The easing that shapes it belongs to the
        // earlier key. The other branch only keeps the division from a zero span.
        float u = span > 0.0f ? (time - from.time) / span : 1.0f;
        out = mix(from.value, next->value, ease(from.ease, u, from.easeParam));
    }
    return true;
}

template <typename T>
float lastTime(const std::vector<LayoutKey<T>>& keys) {
    return keys.empty() ? 0.0f : keys.back().time;
}

} // namespace

void LayoutTrack::apply(Widget& widget, float time) const {
    Vec2 v;
    float f = 0.0f;
    bool b = true;
    if (valueAt(position, time, v)) {
        widget.setPosition(v);
    }
    if (valueAt(scale, time, v)) {
        widget.setScale(v.x * widget.getBaseScale(), v.y * widget.getBaseScale());
    }
    if (valueAt(rotation, time, f)) {
        widget.setRotation(f);
    }
    if (valueAt(opacity, time, f)) {
        widget.setOpacity(uint8_t(std::clamp(std::lround(f), 0L, 255L)));
    }
    if (valueAt(visible, time, b)) {
        widget.setVisible(b);
    }
}

float LayoutTrack::lastKeyTime() const {
    return std::max({lastTime(position), lastTime(scale), lastTime(rotation), lastTime(opacity),
                     lastTime(visible)});
}

RefPtr<LayoutAnimation> LayoutAnimation::create(std::string name, float duration, bool loop,
                                                std::vector<LayoutTrack> tracks) {
    return makeAutoreleased<LayoutAnimation>(std::move(name), duration, loop, std::move(tracks));
}

LayoutAnimation::LayoutAnimation(std::string name, float duration, bool loop,
                                 std::vector<LayoutTrack> tracks)
    : _name(std::move(name)), _duration(duration), _loop(loop), _tracks(std::move(tracks)) {
    // Lengthens the duration to cover the last key of every track: 2 with a key at 2.5 becomes
    // 2.5. It reads the member because the parameter has been moved from.
    for (const LayoutTrack& track : _tracks) {
        _duration = std::max(_duration, track.lastKeyTime());
    }
}

} // namespace engine
