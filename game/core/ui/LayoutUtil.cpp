/*
 * Resolves layout file names, builds widget trees from them and walks such trees by child names.
 * The deeper lookups are built on the shallower ones, so the null check in getChildFromRoot1()
 * covers every level.
 */
#include "game/core/ui/LayoutUtil.h"

#include "engine/io/FileUtils.h"
#include "engine/ui/LayoutReader.h"

using engine::Widget;

std::string LayoutUtil::resolveLayoutFile(const std::string& fileName) {
    std::string inFolder = kLayoutFolder + fileName;
    // The name "shop.json" becomes "ui/shop.json" if that file exists; otherwise it is passed on
    // unchanged, without a check that it exists.
    return engine::FileUtils::getInstance()->isFileExist(inFolder) ? inFolder : fileName;
}

engine::RefPtr<Widget> LayoutUtil::createUIWithLayoutFile(const std::string& fileName) {
    return engine::LayoutReader::createWidgetFromFile(resolveLayoutFile(fileName));
}

Widget* LayoutUtil::getChildFromRoot1(Widget* root, const std::string& a) {
    return root ? root->getChildWidget(a) : nullptr;
}

Widget* LayoutUtil::getChildFromRoot2(Widget* root, const std::string& a, const std::string& b) {
    return getChildFromRoot1(getChildFromRoot1(root, a), b);
}

Widget* LayoutUtil::getChildFromRoot3(Widget* root, const std::string& a, const std::string& b,
                                      const std::string& c) {
    return getChildFromRoot1(getChildFromRoot2(root, a, b), c);
}

Widget* LayoutUtil::getChildFromRoot4(Widget* root, const std::string& a, const std::string& b,
                                      const std::string& c, const std::string& d) {
    return getChildFromRoot1(getChildFromRoot3(root, a, b, c), d);
}

std::string LayoutUtil::IntToString(int value) {
    return std::to_string(value);
}
