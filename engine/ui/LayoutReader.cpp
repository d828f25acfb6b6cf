/*
 * Takes a layout from a file name or a text to a finished widget tree with its animations. Each
 * check comes before the work it guards: the text's size and the memory for parsing before the
 * parser runs, the declared limits before widgets are built. Animations are read last, because
 * their tracks refer to widgets of the finished tree by path. A layout that cannot be built is
 * logged and gives null.
 */
#include "engine/ui/LayoutReader.h"

#include "engine/anim/JsonFields.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/ui/LayoutAnimationReader.h"
#include "engine/ui/LayoutAnimationSet.h"
#include "engine/ui/LayoutLimits.h"
#include "engine/ui/LayoutWidgetReader.h"

#include <new>
#include <set>

namespace engine {

namespace {

constexpr const char* kTag = "ui";

// The root gets a set even when the file has no "animations" list; the set is then empty.
void readAnimations(const rapidjson::Value& document, const std::string& fileName, Widget& root) {
    RefPtr<LayoutAnimationSet> set = LayoutAnimationSet::create(fileName);
    JsonFields f(document, "file '" + fileName + "'", kTag);
    if (const rapidjson::Value* list = f.getArray("animations")) {
        LayoutAnimationReader reader(fileName, root);
        size_t index = 0;
        for (const rapidjson::Value& entry : list->GetArray()) {
            // The index moves on for unusable entries too, so the number in a log line is the
            // entry's true place in the list.
            RefPtr<LayoutAnimation> animation = reader.read(entry, index++);
            if (animation && set->has(animation->getName())) {
                f.warn("animation '" + animation->getName() + "' is defined twice; the last wins");
            }
            set->add(animation.get());
        }
    }
    root.setLayoutAnimations(set.get());
}

// The parser does not survive a failed allocation, so the most it may need is asked for (and
// given back) first: its values and its stack grow with the text, at worst by about this
// much per byte (an array of empty arrays).
constexpr size_t kParseBytesPerByte = 64;

// For a document of the largest allowed size, 1048576 bytes, this asks for 64 MiB and one byte.
// The extra byte keeps the request above zero for an empty document.
bool parseMemoryAvailable(size_t documentBytes) {
    // Called as a function, not a new-expression, so the compiler may not leave it out.
    void* room = ::operator new(documentBytes* kParseBytesPerByte + 1, std::nothrow);
    ::operator delete(room);
    return room != nullptr;
}

} // namespace

RefPtr<Widget> LayoutReader::createWidgetFromFile(const std::string& fileName) {
    std::optional<std::string> text = FileUtils::getInstance()->getStringFromFile(fileName);
    if (!text) {
        ORCHARD_LOGE(kTag, "layout file '%s' is missing or unreadable", fileName.c_str());
        return nullptr;
    }
    return createWidgetFromString(*text, fileName);
}

RefPtr<Widget> LayoutReader::createWidgetFromString(std::string_view document,
                                                    const std::string& fileName) {
    // This has to come before the memory test, as it also keeps the multiplication there from
    // overflowing.
    if (document.size() > LayoutLimits::kMaxFileBytes) {
        ORCHARD_LOGE(kTag, "file '%s': %zu bytes, over the %zu a layout may have; not built",
                     fileName.c_str(), document.size(), LayoutLimits::kMaxFileBytes);
        return nullptr;
    }
    if (!parseMemoryAvailable(document.size())) {
        ORCHARD_LOGE(kTag, "file '%s': no memory to read the layout; not built", fileName.c_str());
        return nullptr;
    }
    // Covers the copy of the text, the limit check and the building alike. A partly built tree is
    // let go by its RefPtr while the exception passes through.
    try {
        return build(document, fileName);
    } catch (const std::bad_alloc&) {
        ORCHARD_LOGE(kTag, "file '%s': no memory to build the layout; not built", fileName.c_str());
        return nullptr;
    }
}

RefPtr<Widget> LayoutReader::build(std::string_view document, const std::string& fileName) {
    rapidjson::Document json;
    if (!parseJsonDocument(json, std::string(document), fileName, kTag)) {
        return nullptr;
    }
    JsonFields f(json, "file '" + fileName + "'", kTag);
    f.reportUnknownKeys({"root", "animations", "comment"});
    const rapidjson::Value* rootObject = f.getObject("root");
    if (!rootObject) {
        f.warn("there is no \"root\" widget; nothing is built");
        return nullptr;
    }
    // The check works on the parsed values alone, so a refusal leaves no widgets to take down.
    if (std::optional<std::string> excess = LayoutLimits::findExcess(*rootObject)) {
        ORCHARD_LOGE(kTag, "file '%s', %s: the layout asks for too much; not built",
                     fileName.c_str(), excess->c_str());
        return nullptr;
    }
    RefPtr<Widget> root = LayoutWidgetReader(fileName).read(*rootObject, "", 0,
                                                            Director::getInstance()->getWinSize());
    if (root) {
        readAnimations(json, fileName, *root);
    }
    return root;
}

} // namespace engine
