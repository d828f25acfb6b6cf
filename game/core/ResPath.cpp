#include "game/core/ResPath.h"

#include "engine/io/FileUtils.h"

// Replaces the whole search path list, dropping folders set earlier.
void ResPath::setResFindPath() {
    engine::FileUtils::getInstance()->setSearchPaths({kResourceFolder});
}
