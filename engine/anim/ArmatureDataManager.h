#pragma once

#include "engine/anim/ArmatureData.h"
#include "engine/base/RefPtr.h"

#include <map>
#include <set>
#include <string>

namespace engine {

// The armatures of every ".ExportJson" file registered so far, by armature name. Registering
// a file twice reads it once. Goes away with the Director.
class ArmatureDataManager {
public:
    static ArmatureDataManager* getInstance();
    static void destroyInstance();

    // Reads the file through FileUtils once; false when it gave no armature.
    bool addArmatureFileInfo(const std::string& fileName);
    // Registers the armatures of an in-memory document under a file name.
    bool addArmatureFileInfoFromString(const std::string& document, const std::string& fileName);
    void removeArmatureFileInfo(const std::string& fileName);
    bool isFileRegistered(const std::string& fileName) const { return _files.count(fileName) != 0; }

    ArmatureData* getArmatureData(const std::string& name) const;
    // The duration of an armature's movement (frame count / 60), or -1 when unknown.
    float getMovementDuration(const std::string& armature, const std::string& movement) const;

private:
    ArmatureDataManager() = default;

    std::map<std::string, RefPtr<ArmatureData>> _armatures;
    std::map<std::string, std::set<std::string>> _files; // File -> its armature names.
};

} // namespace engine
