#pragma once

#include "engine/anim/ArmatureData.h"
#include "engine/base/RefPtr.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Reads an ".ExportJson" file of our own form into armatures. Forgiving like the layout
// reader: damaged parts, movements and keys are skipped (or keep their defaults) with a log
// line naming the file, the armature and the element; a document that is not JSON gives none.
class ArmatureFileReader {
public:
    static constexpr int kMaxFrames = 60 * 60 * 10; // Ten minutes of animation.

    static std::vector<RefPtr<ArmatureData>> parse(std::string_view document,
                                                   const std::string& fileName);
};

} // namespace engine
