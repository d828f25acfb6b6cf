/*
 * Finds the picture for a name, either as a rectangle in a sprite sheet's texture or as a texture
 * of its own. getPicture first makes sure the listed sheets are read, then looks the name up by
 * its full path in _frames and falls back to the single file. Reading runs from loadListedSheets
 * through addSheet to addFrame, which fills _frames; a malformed sheet or frame is logged and
 * skipped while the rest still load. The texture of a sheet is requested only when one of its
 * frames is asked for.
 */
#include "engine/render/SpriteFrameCache.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/render/TextureCache.h"

#include <cstdio>

namespace engine {

namespace {
constexpr const char* kTag = "sprite-sheet";
SpriteFrameCache* s_frames = nullptr;

// Keeps the slash, so a file name can be appended directly: "ui/menu.plist" gives "ui/", and
// "menu.plist" gives an empty string.
std::string folderOf(const std::string& name) {
    const size_t slash = name.rfind('/');
    return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}
} // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    if (!s_frames) {
        s_frames = new SpriteFrameCache;
        // Registered with each creation, so an instance made after destroyInstance gets a hook of
        // its own.
        Director::getInstance()->addShutdownHook([] { SpriteFrameCache::destroyInstance(); });
    }
    return s_frames;
}

void SpriteFrameCache::destroyInstance() {
    delete s_frames;
    s_frames = nullptr;
}

SpriteFrame SpriteFrameCache::getPicture(const std::string& name) {
    loadListedSheets();
    if (!_frames.empty()) {
        auto found = _frames.find(FileUtils::getInstance()->fullPathForFilename(name));
        if (found != _frames.end()) {
            RefPtr<Texture2D> texture =
                TextureCache::getInstance()->addImage(found->second.sheetTexture);
            if (texture) {
                // Sheets give rectangles in pixels, while SpriteFrame wants design units. At a
                // content scale of 2, a frame at 100,40 sized 64 by 32 becomes 50,20 sized 32 by
                // 16.
                const float scale = float(texture->getContentScale());
                const Rect& px = found->second.pixels;
                return {texture, Rect(px.origin.x / scale, px.origin.y / scale,
                                      px.size.width / scale, px.size.height / scale)};
            }
        }
    }
    // Also reached when the sheet's texture could not be had, so the picture's own file is tried.
    return SpriteFrame::wholeOf(TextureCache::getInstance()->addImage(name).get());
}

void SpriteFrameCache::loadListedSheets() {
    // The list belongs to the resource folder: read again when the search paths change.
    const std::vector<std::string>& paths = FileUtils::getInstance()->getSearchPaths();
    if (_listRead && paths == _listPaths) {
        return;
    }
    // Marked as read before anything can fail, so a missing or malformed list is not read again at
    // every lookup, only after the search paths change.
    _listRead = true;
    _listPaths = paths;
    _frames.clear();
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(kSheetList)) {
        return;
    }
    const VariantMap list = files->getValueMapFromFile(kSheetList);
    auto sheets = list.find("sheets");
    if (sheets == list.end() || sheets->second.getType() != Variant::Type::VECTOR) {
        ORCHARD_LOGW(kTag, "%s has no \"sheets\" array; every picture is its own texture",
                     kSheetList);
        return;
    }
    for (const Variant& sheet : sheets->second.asValueVector()) {
        // Sheets are added in list order, and a later one replaces an earlier one's frame for the
        // same picture.
        addSheet(sheet.asString());
    }
}

bool SpriteFrameCache::addSheet(const std::string& plistName) {
    FileUtils* files = FileUtils::getInstance();
    const VariantMap sheet = files->getValueMapFromFile(plistName);
    auto frames = sheet.find("frames");
    auto metadata = sheet.find("metadata");
    if (frames == sheet.end() || frames->second.getType() != Variant::Type::MAP ||
        metadata == sheet.end() || metadata->second.getType() != Variant::Type::MAP) {
        ORCHARD_LOGW(kTag, "sheet '%s' is missing or has no frames and metadata; skipped",
                     plistName.c_str());
        return false;
    }
    const VariantMap& meta = metadata->second.asValueMap();
    auto textureName = meta.find("textureFileName");
    if (textureName == meta.end() || textureName->second.asString().empty()) {
        ORCHARD_LOGW(kTag, "sheet '%s' names no textureFileName; skipped", plistName.c_str());
        return false;
    }
    // The texture's name is relative to the sheet's own folder, whereas frame names are relative
    // to the resource folder worked out below.
    const std::string texture = folderOf(plistName) + textureName->second.asString();
    // The resource folder the sheet was found in: its frames copy that folder's pictures.
    const std::string full = files->fullPathForFilename(plistName);
    // Cuts the sheet's name off its full path: "res/hd/ui/menu.plist" found as "ui/menu.plist"
    // leaves "res/hd/". If the path does not end in that name, the folder stays empty and addFrame
    // resolves names through the search paths.
    const std::string folder =
        full.size() > plistName.size() &&
                full.compare(full.size() - plistName.size(), plistName.size(), plistName) == 0
            ? full.substr(0, full.size() - plistName.size())
            : std::string();
    for (const auto& [name, value] : frames->second.asValueMap()) {
        if (value.getType() != Variant::Type::MAP) {
            ORCHARD_LOGW(kTag, "sheet '%s': frame '%s' is no dictionary; skipped",
                         plistName.c_str(), name.c_str());
            continue;
        }
        const VariantMap& frame = value.asValueMap();
        auto rotated = frame.find("rotated");
        if (rotated != frame.end() && rotated->second.asBool()) {
            ORCHARD_LOGW(kTag, "sheet '%s': frame '%s' is rotated, which is not drawn; skipped",
                         plistName.c_str(), name.c_str());
            continue;
        }
        auto rect = frame.find("frame");
        addFrame(name, rect == frame.end() ? std::string() : rect->second.asString(), texture,
                 folder);
    }
    // True means the sheet itself was usable, even if some of its frames were skipped.
    return true;
}

bool SpriteFrameCache::addFrame(const std::string& name, const std::string& rect,
                                const std::string& texture, const std::string& folder) {
    int x = 0, y = 0, w = 0, h = 0;
    // A well-formed rectangle reads "{{2,4},{64,32}}", giving x 2, y 4, width 64 and height 32.
    // The empty string passed for a frame without one converts nothing and is rejected here.
    if (std::sscanf(rect.c_str(), "{{%d,%d},{%d,%d}}", &x, &y, &w, &h) != 4 || x < 0 || y < 0 ||
        w <= 0 || h <= 0) {
        ORCHARD_LOGW(kTag, "frame '%s' of '%s': bad rectangle '%s'; skipped", name.c_str(),
                     texture.c_str(), rect.c_str());
        return false;
    }
    FileUtils* files = FileUtils::getInstance();
    const std::string full = folder.empty() ? files->fullPathForFilename(name) : folder + name;
    if (full.empty() || !files->isFileExist(full)) {
        // The picture the frame copies is not there: the name would not find anything alone
        // either, so the frame answers for nothing.
        ORCHARD_LOGW(kTag, "frame '%s' of '%s' copies no picture on the search paths; skipped",
                     name.c_str(), texture.c_str());
        return false;
    }
    // The key is a full path because getPicture looks up by full path. If the search paths lead a
    // name to a copy in another folder, the keys differ and that copy is drawn instead of this
    // frame.
    _frames[full] = Frame{texture, Rect(float(x), float(y), float(w), float(h))};
    return true;
}

} // namespace engine
