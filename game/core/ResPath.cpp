/*
 * Picks 1x or 2x pictures from the frame width against the design width, keeps the choice, and
 * replaces the file search paths to match.
 */
#include "game/core/ResPath.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PictureSet.h"

namespace {
// Reads as 2 until setResFindPath first runs.
int s_scale = 2;
} // namespace

void ResPath::setResFindPath() {
    engine::Director* director = engine::Director::getInstance();
    s_scale =
        engine::PictureSet::scaleFor(director->getFrameSize().width, director->getWinSize().width);
    engine::FileUtils::getInstance()->setSearchPaths(
        engine::PictureSet::searchPaths(kResourceFolder, s_scale));
    ORCHARD_LOGI("main", "%dx pictures for a drawing surface %g pixels wide", s_scale,
                 director->getFrameSize().width);
}

int ResPath::getPictureScale() {
    return s_scale;
}
