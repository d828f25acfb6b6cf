#pragma once

#include "engine/render/SpriteFrame.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

// Pictures by resource name, drawn from sprite sheets where a sheet holds them. The sheets
// the resource folder offers are listed in `kSheetList` ("sheets": an array of sheet
// files), read on first use; each sheet is a property list in the form sprite-sheet packers
// write (format 2: "frames", each "frame" rectangle "{{x,y},{w,h}}" in the texture's pixels,
// not rotated; "metadata" with the "textureFileName" beside the list). A frame is named by
// the resource name of the picture it copies in the resource folder that holds the sheet,
// and answers for that picture only while the name finds that file (a folder earlier on the
// search path that has its own picture of that name wins). Every other picture is its own
// texture, from the texture cache.
class SpriteFrameCache {
public:
    static constexpr const char* kSheetList = "config/SpriteSheets.plist";

    static SpriteFrameCache* getInstance();
    static void destroyInstance();

    // The picture, or an empty frame (and the texture cache's log line) when it is missing.
    SpriteFrame getPicture(const std::string& name);
    // Adds a sheet's frames; false (and a log line) when it cannot be used.
    bool addSheet(const std::string& plistName);
    size_t getFrameCount() const { return _frames.size(); }

private:
    struct Frame {
        std::string sheetTexture;
        Rect pixels;
    };
    SpriteFrameCache() = default;
    void loadListedSheets();
    bool addFrame(const std::string& name, const std::string& rect, const std::string& texture,
                  const std::string& folder);

    std::map<std::string, Frame> _frames; // By the full path of the picture each copies.
    bool _listRead = false;
    std::vector<std::string> _listPaths;
};

} // namespace engine
