#pragma once

#include "engine/base/RefPtr.h"
#include "engine/ui/LayoutAnimation.h"

#include <rapidjson/document.h>

#include <string>

namespace engine {

class Widget;

// Reads the "animations" list of a layout file (the animation half of LayoutReader). Tracks
// naming a widget the layout does not have are dropped with a log line.
class LayoutAnimationReader {
public:
    LayoutAnimationReader(std::string fileName, Widget& root)
        : _fileName(std::move(fileName)), _root(root) {}

    // Null (and a log line) when the object is not a usable animation.
    RefPtr<LayoutAnimation> read(const rapidjson::Value& object, size_t index);

private:
    bool readTrack(const rapidjson::Value& object, const std::string& where, LayoutTrack& track);
    void readFrame(const rapidjson::Value& object, const std::string& where, LayoutTrack& track);
    // Where the layout put the widget of a track; the base of "offset" keys.
    Vec2 restingPosition(const std::string& widgetPath) const;

    std::string _fileName;
    Widget& _root;
};

} // namespace engine
