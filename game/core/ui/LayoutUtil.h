#pragma once

#include "engine/base/RefPtr.h"
#include "engine/ui/Widget.h"

#include <string>

// Helpers every screen uses with layout files. Layout files live in "ui/" of the resource
// folder; a name is looked up there first, then as given.
class LayoutUtil {
public:
    // The widget tree of the layout, or null (with a log line) when it cannot be built.
    static engine::RefPtr<engine::Widget> createUIWithLayoutFile(const std::string& fileName);
    // The child of `root` named a, then its child named b, and so on; null as soon as one
    // is missing (or root is null).
    static engine::Widget* getChildFromRoot1(engine::Widget* root, const std::string& a);
    static engine::Widget* getChildFromRoot2(engine::Widget* root, const std::string& a,
                                             const std::string& b);
    static engine::Widget* getChildFromRoot3(engine::Widget* root, const std::string& a,
                                             const std::string& b, const std::string& c);
    static engine::Widget* getChildFromRoot4(engine::Widget* root, const std::string& a,
                                             const std::string& b, const std::string& c,
                                             const std::string& d);
    static std::string IntToString(int value);
    // Where the layout file of that name is read from.
    static std::string resolveLayoutFile(const std::string& fileName);

    static constexpr const char* kLayoutFolder = "ui/";
};
