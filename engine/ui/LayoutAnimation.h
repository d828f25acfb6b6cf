#pragma once

#include "engine/action/Easing.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <string>
#include <vector>

namespace engine {

class Widget;

// One key of one property: the value the property has at `time` (seconds from the start of
// the animation), and the curve it follows on the way to the next key of the same property.
template <typename T>
struct LayoutKey {
    float time = 0.0f;
    T value{};
    EaseType ease = EaseType::Linear;
    float easeParam = 0.0f;
};

// The key frames of one widget, one list per property, each sorted by time. A property
// without keys is left alone; before its first key it holds the first key's value, after its
// last key the last one's. Visibility switches at its keys (no in-between).
struct LayoutTrack {
    std::string widgetPath; // From the layout's root, "a/b"; empty for the root itself.
    std::vector<LayoutKey<Vec2>> position;
    std::vector<LayoutKey<Vec2>> scale;
    std::vector<LayoutKey<float>> rotation;
    std::vector<LayoutKey<float>> opacity;
    std::vector<LayoutKey<bool>> visible;

    void apply(Widget& widget, float time) const;
    float lastKeyTime() const;
};

// A named layout animation: key-framed tracks of widgets of one layout. Data only; playing
// is LayoutAnimationSet's.
class LayoutAnimation : public Ref {
public:
    static RefPtr<LayoutAnimation> create(std::string name, float duration, bool loop,
                                          std::vector<LayoutTrack> tracks);
    LayoutAnimation(std::string name, float duration, bool loop, std::vector<LayoutTrack> tracks);

    const std::string& getName() const { return _name; }
    // Seconds; at least the time of the last key.
    float getDuration() const { return _duration; }
    bool isLoop() const { return _loop; }
    const std::vector<LayoutTrack>& getTracks() const { return _tracks; }

private:
    std::string _name;
    float _duration;
    bool _loop;
    std::vector<LayoutTrack> _tracks;
};

} // namespace engine
