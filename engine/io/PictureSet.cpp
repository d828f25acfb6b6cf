/*
 * Chooses between the 1x and 2x pictures and orders the search folders to match.
 */
#include "engine/io/PictureSet.h"

namespace engine {

int PictureSet::scaleFor(float drawableWidth, float designWidth) {
    // Written as a negation so that a NaN width takes 2x too.
    if (!(drawableWidth > 0.0f && designWidth > 0.0f)) {
        return 2;
    }
    return drawableWidth >= kTwoXFrom * designWidth ? 2 : 1;
}

std::vector<std::string> PictureSet::searchPaths(const std::string& folder, int scale) {
    if (scale >= 2) {
        return {folder};
    }
    return {folder + "/" + kOneXFolder, folder};
}

} // namespace engine
