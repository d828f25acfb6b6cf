/*
 * Turns one JSON animation object into a LayoutAnimation, going down from animation to track to
 * key frame. Each frame appends keys to the channels of its track, and the track sorts them by
 * time once its frames are read. The widget tree must already be built and still stand as the
 * layout put it, because tracks are checked against it and "offset" keys are worked out from its
 * positions. Bad input costs only the frame, track or animation it is in.
 */
#include "engine/ui/LayoutAnimationReader.h"

#include "engine/anim/EaseNames.h"
#include "engine/anim/JsonFields.h"
#include "engine/ui/Widget.h"

#include <algorithm>

namespace engine {

namespace {

constexpr const char* kTag = "ui";

template <typename T>
void addKey(std::vector<LayoutKey<T>>& keys, float time, T value, EaseType ease, float param) {
    keys.push_back(LayoutKey<T>{time, value, ease, param});
}

// Frames may be listed in any order. The sort is stable, so two keys with the same time keep the
// order they have in the file.
template <typename T>
void sortKeys(std::vector<LayoutKey<T>>& keys) {
    std::stable_sort(keys.begin(), keys.end(),
                     [](const LayoutKey<T>& a, const LayoutKey<T>& b) { return a.time < b.time; });
}

} // namespace

// An empty path stands for the root itself. The position is read live, so it is the layout's own
// only as long as nothing has moved the widget.
Vec2 LayoutAnimationReader::restingPosition(const std::string& widgetPath) const {
    const Widget* widget = widgetPath.empty() ? &_root : _root.getWidgetByPath(widgetPath);
    return widget ? widget->getPosition() : Vec2();
}

RefPtr<LayoutAnimation> LayoutAnimationReader::read(const rapidjson::Value& object, size_t index) {
    // Until the name is known, log lines can only give the place in the list, counted from 1:
    // index 0 shows as "animation #1".
    std::string where = "file '" + _fileName + "', animation #" + std::to_string(index + 1);
    JsonFields f(object, where, kTag);
    if (!object.IsObject() || f.getString("name").empty()) {
        f.warn("an animation must be an object with a \"name\"; it is skipped");
        return nullptr;
    }
    std::string name = f.getString("name");
    where = "file '" + _fileName + "', animation '" + name + "'";
    JsonFields named(object, where, kTag);
    named.reportUnknownKeys({"name", "duration", "loop", "tracks", "comment"});
    std::vector<LayoutTrack> tracks;
    if (const rapidjson::Value* list = named.getArray("tracks")) {
        for (const rapidjson::Value& entry : list->GetArray()) {
            LayoutTrack track;
            if (readTrack(entry, where, track)) {
                tracks.push_back(std::move(track));
            }
        }
    }
    float duration = std::max(0.0f, named.getFloat("duration", 0.0f));
    return LayoutAnimation::create(name, duration, named.getBool("loop", false), std::move(tracks));
}

bool LayoutAnimationReader::readTrack(const rapidjson::Value& object, const std::string& where,
                                      LayoutTrack& track) {
    JsonFields f(object, where, kTag);
    if (!object.IsObject()) {
        f.warn("a track must be an object; it is skipped");
        return false;
    }
    f.reportUnknownKeys({"widget", "frames", "comment"});
    track.widgetPath = f.getString("widget");
    std::string trackWhere = where + ", widget '" + track.widgetPath + "'";
    // An empty path means the root and needs no look-up. Dropping the track here also ensures that
    // restingPosition finds a widget for the frames read below.
    if (!track.widgetPath.empty() && !_root.getWidgetByPath(track.widgetPath)) {
        JsonFields(object, trackWhere, kTag)
            .warn("the layout has no such widget; the track is dropped");
        return false;
    }
    if (const rapidjson::Value* frames = f.getArray("frames")) {
        for (const rapidjson::Value& frame : frames->GetArray()) {
            readFrame(frame, trackWhere, track);
        }
    }
    sortKeys(track.position);
    sortKeys(track.scale);
    sortKeys(track.rotation);
    sortKeys(track.opacity);
    sortKeys(track.visible);
    return true;
}

void LayoutAnimationReader::readFrame(const rapidjson::Value& object, const std::string& where,
                                      LayoutTrack& track) {
    JsonFields f(object, where, kTag);
    // The default of -1 makes a missing "time" fail the same test as a negative one.
    float time = f.getFloat("time", -1.0f);
    if (!object.IsObject() || time < 0.0f) {
        f.warn("a key frame needs a \"time\" of 0 or more seconds; it is skipped");
        return;
    }
    f.reportUnknownKeys({"time", "position", "offset", "scale", "rotation", "opacity", "visible",
                         "ease", "rate", "period", "comment"});
    EaseType ease = EaseType::Linear;
    std::string easeName = f.getString("ease", "linear");
    if (!easeTypeFromName(easeName, ease)) {
        f.warn("unknown ease '" + easeName + "'; linear is used");
    }
    // ElasticIn and ElasticOut read "period", the other eases "rate"; the key that does not fit
    // the ease is accepted but not used.
    float param =
        f.getFloat(ease == EaseType::ElasticIn || ease == EaseType::ElasticOut ? "period" : "rate",
                   defaultEaseParam(ease));
    // "position" wins when a frame has both. With the widget at (640, 360), an "offset" of [0,
    // -200] gives a key at (640, 160).
    if (auto v = f.findVec2("position")) {
        addKey(track.position, time, *v, ease, param);
    } else if (auto d = f.findVec2("offset")) {
        // Relative to where the layout put the widget, so a pinned widget slides from its own
        // place whatever the window's size.
        addKey(track.position, time, restingPosition(track.widgetPath) + *d, ease, param);
    }
    if (auto v = f.findVec2("scale")) {
        addKey(track.scale, time, *v, ease, param);
    }
    // Only channels the frame mentions get a key. Without this test a frame that just fades the
    // widget would also turn it back to 0.
    if (f.has("rotation")) {
        addKey(track.rotation, time, f.getFloat("rotation", 0.0f), ease, param);
    }
    if (f.has("opacity")) {
        addKey(track.opacity, time, std::clamp(f.getFloat("opacity", 255.0f), 0.0f, 255.0f), ease,
               param);
    }
    if (f.has("visible")) {
        addKey(track.visible, time, f.getBool("visible", true), ease, param);
    }
}

} // namespace engine
