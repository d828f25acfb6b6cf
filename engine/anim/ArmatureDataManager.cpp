/*
 * Keeps two maps in step: armature name to its data, and file name to the names that file gave.
 * Registering parses a file, stores its armatures and notes their names; removing walks those
 * names to drop the armatures again. A file with an empty name set counts as registered but
 * fruitless, so later calls answer false without reading it again.
 */
#include "engine/anim/ArmatureDataManager.h"

#include "engine/anim/ArmatureFileReader.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

namespace engine {

namespace {
ArmatureDataManager* instance = nullptr;
} // namespace

ArmatureDataManager* ArmatureDataManager::getInstance() {
    if (!instance) {
        instance = new ArmatureDataManager();
        // Destroying the instance by hand earlier does no harm, as the hook then deletes a null
        // pointer.
        Director::getInstance()->addShutdownHook([] { destroyInstance(); });
    }
    return instance;
}

void ArmatureDataManager::destroyInstance() {
    delete instance;
    instance = nullptr;
}

bool ArmatureDataManager::addArmatureFileInfo(const std::string& fileName) {
    if (isFileRegistered(fileName)) {
        return !_files[fileName].empty();
    }
    std::optional<std::string> text = FileUtils::getInstance()->getStringFromFile(fileName);
    if (!text) {
        ORCHARD_LOGE("anim", "animation file '%s' is missing or unreadable", fileName.c_str());
        // Indexing alone creates the empty set that remembers the failure; removeArmatureFileInfo
        // clears it and so allows another try.
        _files[fileName];
        return false;
    }
    return addArmatureFileInfoFromString(*text, fileName);
}

bool ArmatureDataManager::addArmatureFileInfoFromString(const std::string& document,
                                                        const std::string& fileName) {
    // Armatures from an earlier reading of this file go first, or those no longer in the document
    // would linger.
    removeArmatureFileInfo(fileName);
    std::set<std::string>& names = _files[fileName];
    for (RefPtr<ArmatureData>& data : ArmatureFileReader::parse(document, fileName)) {
        // A name already in this file's own set is a repeat within the document: it replaces the
        // earlier armature without a warning.
        if (_armatures.count(data->getName()) && !names.count(data->getName())) {
            ORCHARD_LOGW("anim", "file '%s': armature '%s' replaces one of another file",
                         fileName.c_str(), data->getName().c_str());
        }
        names.insert(data->getName());
        _armatures[data->getName()] = data;
    }
    return !names.empty();
}

void ArmatureDataManager::removeArmatureFileInfo(const std::string& fileName) {
    auto it = _files.find(fileName);
    if (it == _files.end()) {
        return;
    }
    for (const std::string& name : it->second) {
        _armatures.erase(name);
    }
    _files.erase(it);
}

// The pointer is borrowed: the manager's reference ends when the armature is replaced or its file
// removed.
ArmatureData* ArmatureDataManager::getArmatureData(const std::string& name) const {
    auto it = _armatures.find(name);
    return it == _armatures.end() ? nullptr : it->second.get();
}

float ArmatureDataManager::getMovementDuration(const std::string& armature,
                                               const std::string& movement) const {
    ArmatureData* data = getArmatureData(armature);
    const ArmatureMovement* m = data ? data->getMovement(movement) : nullptr;
    return m ? m->getDuration() : -1.0f;
}

} // namespace engine
