#pragma once

// The test fixture levels (tests/fixtures/levels) as the battle's data, read once per program;
// their maps are found before the shipped ones. False when the fixture is missing.
#include "engine/io/FileUtils.h"
#include "game/data/PrototypeDataManager.h"

inline bool loadFixtureLevels() {
    static bool loaded = false;
    if (!loaded) {
        auto json = engine::FileUtils::readFile(ORCHARD_FIXTURE_LEVELS "/levels.json");
        if (!json) {
            return false;
        }
        PrototypeDataManager::getInstance()->loadFromJsonString(*json);
        engine::FileUtils::getInstance()->setSearchPaths(
            {ORCHARD_FIXTURE_LEVELS, ORCHARD_PUBLISH_DIR});
        loaded = true;
    }
    return true;
}
