/*
 * Measures a parsed layout before widgets are built from it. A walk goes through the tree depth
 * first, parent before children, counting widgets and comparing their sizes, font sizes and text
 * lengths with the limits. The first excess ends the walk and travels back up the recursion as the
 * message; an empty optional means the tree fits.
 */
#include "engine/ui/LayoutLimits.h"

#include "engine/ui/LayoutReader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

namespace {

// An array is held to the limit number by number, not by its product: a "size" of [4096, 4096]
// passes, [100, 5000] does not.
struct NumberLimit {
    const char* key;
    double max;
};
constexpr NumberLimit kNumberLimits[] = {
    {"size", LayoutLimits::kMaxExtent},
    {"area", LayoutLimits::kMaxExtent},
    {"innerSize", LayoutLimits::kMaxExtent},
    {"itemWidth", LayoutLimits::kMaxExtent},
    {"itemHeight", LayoutLimits::kMaxExtent},
    {"fontSize", LayoutLimits::kMaxFontSize},
    {"titleFontSize", LayoutLimits::kMaxFontSize},
};
constexpr const char* kTextKeys[] = {"text", "title"};

std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// The largest magnitude of a number or of the numbers of an array; 0 for anything else (the
// reader reports wrong kinds itself).
double largest(const rapidjson::Value& value) {
    if (value.IsNumber()) {
        // The sign is dropped, so -9000 counts as 9000.
        return std::fabs(value.GetDouble());
    }
    double most = 0;
    if (value.IsArray()) {
        for (const rapidjson::Value& item : value.GetArray()) {
            if (item.IsNumber()) {
                most = std::max(most, std::fabs(item.GetDouble()));
            }
        }
    }
    return most;
}

// As the reader names widgets in its log lines: by name, an unnamed one by its place.
std::string childPath(const rapidjson::Value& child, const std::string& path, size_t index) {
    // The third child of "menu", if unnamed, is shown as "menu/#3".
    std::string shown = "#" + std::to_string(index);
    if (child.IsObject()) {
        auto name = child.FindMember("name");
        if (name != child.MemberEnd() && name->value.IsString() && name->value.GetStringLength()) {
            shown = name->value.GetString();
        }
    }
    return path.empty() ? shown : path + "/" + shown;
}

// One Walk serves one tree, since its widget count runs on across all branches and is not reset.
class Walk {
public:
    std::optional<std::string> widget(const rapidjson::Value& object, const std::string& path,
                                      int depth) {
        // Not counted, because the reader makes no widget from such an entry.
        if (!object.IsObject()) {
            return std::nullopt;
        }
        // The 4096th widget passes and the next one is refused. The type is not looked at, so
        // widgets the reader would skip as unknown count too.
        if (++_widgets > LayoutLimits::kMaxWidgets) {
            return "more than " + std::to_string(LayoutLimits::kMaxWidgets) + " widgets";
        }
        const std::string where = "widget '" + (path.empty() ? "<root>" : path) + "': ";
        for (const NumberLimit& limit : kNumberLimits) {
            auto found = object.FindMember(limit.key);
            if (found != object.MemberEnd() && largest(found->value) > limit.max) {
                return where + "key '" + limit.key + "' is " + number(largest(found->value)) +
                       ", over " + number(limit.max);
            }
        }
        // Text is measured in bytes, so characters outside ASCII use up more than one each in
        // UTF-8.
        for (const char* key : kTextKeys) {
            auto found = object.FindMember(key);
            if (found != object.MemberEnd() && found->value.IsString() &&
                found->value.GetStringLength() > LayoutLimits::kMaxTextBytes) {
                return where + "key '" + key + "' holds " +
                       std::to_string(found->value.GetStringLength()) + " bytes, over " +
                       std::to_string(LayoutLimits::kMaxTextBytes);
            }
        }
        return children(object, path, depth);
    }

private:
    std::optional<std::string> children(const rapidjson::Value& object, const std::string& path,
                                        int depth) {
        auto found = object.FindMember("children");
        // This is the depth rule of LayoutWidgetReader::readChildren, with the root at depth 0.
        // The two must change together, or widgets could be built that were not measured.
        if (found == object.MemberEnd() || !found->value.IsArray() ||
            depth >= LayoutReader::kMaxDepth) {
            return std::nullopt;
        }
        size_t index = 0;
        for (const rapidjson::Value& child : found->value.GetArray()) {
            ++index;
            if (auto excess = widget(child, childPath(child, path, index), depth + 1)) {
                return excess;
            }
        }
        return std::nullopt;
    }

    int _widgets = 0;
};

} // namespace

std::optional<std::string> LayoutLimits::findExcess(const rapidjson::Value& root) {
    return Walk().widget(root, "", 0);
}

} // namespace engine
