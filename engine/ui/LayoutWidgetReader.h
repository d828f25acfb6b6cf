#pragma once

#include "engine/base/RefPtr.h"
#include "engine/ui/Widget.h"

#include <rapidjson/document.h>

#include <string>

namespace engine {

// Builds one widget object of a layout file and, depth first, its children (the widget
// half of LayoutReader).
class LayoutWidgetReader {
public:
    explicit LayoutWidgetReader(std::string fileName) : _fileName(std::move(fileName)) {}

    // Null (and a log line) when the object is not a widget of a known type. `parentSize` is
    // what "stretch" and "pin" measure against: the parent's size, or the window's for the root.
    RefPtr<Widget> read(const rapidjson::Value& object, const std::string& path, int depth,
                        const Size& parentSize);

private:
    void readCommon(Widget& widget, const class JsonFields& fields, const Size& parentSize) const;
    void readChildren(Widget& widget, const rapidjson::Value& object, const std::string& path,
                      int depth);

    std::string _fileName;
};

} // namespace engine
