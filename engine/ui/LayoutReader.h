#pragma once

#include "engine/base/RefPtr.h"
#include "engine/ui/Widget.h"

#include <string>
#include <string_view>

namespace engine {

// Builds a widget tree and its layout animations from a layout file (the JSON form described
// in publish/README.md). Layout files are written by hand, so the reader forgives: everything
// optional has a default, a widget of an unknown type or with damaged fields is skipped or
// keeps its defaults, and each such case writes a log line naming the file and the widget's
// path. Only a file that is not JSON, has no root widget, or asks for more than LayoutLimits
// allows (or than the memory left can hold) gives null.
class LayoutReader {
public:
    static constexpr int kMaxDepth = 64;

    // Reads through FileUtils; null when the file is missing or unusable.
    [[nodiscard]] static RefPtr<Widget> createWidgetFromFile(const std::string& fileName);
    // `fileName` only names the document in log lines.
    [[nodiscard]] static RefPtr<Widget> createWidgetFromString(std::string_view document,
                                                               const std::string& fileName);

private:
    static RefPtr<Widget> build(std::string_view document, const std::string& fileName);
};

} // namespace engine
