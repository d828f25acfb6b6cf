// Any bytes go through the ".ExportJson" reader without a crash; every armature it reads can
// be shown and have every movement played, alone and as one list.
#include "FuzzStage.h"
#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/anim/ArmatureFileReader.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Scene* scene = fuzzStage();
    auto* store = engine::ArmatureDataManager::getInstance();
    std::string document(reinterpret_cast<const char*>(data), size);
    store->removeArmatureFileInfo("fuzz.ExportJson");
    store->addArmatureFileInfoFromString(document, "fuzz.ExportJson");
    // The reader's own result decides what to show; the store only holds it.
    for (const auto& data : engine::ArmatureFileReader::parse(document, "fuzz.ExportJson")) {
        engine::RefPtr<engine::Armature> figure = engine::Armature::create(data->getName());
        scene->addChild(figure.get());
        std::vector<std::string> names;
        for (const auto& [name, movement] : data->getMovements()) {
            figure->getAnimation()->play(name);
            fuzzFrames(2);
            names.push_back(name);
        }
        figure->getAnimation()->playWithNames(names);
        fuzzFrames(3);
        figure->removeFromParent();
    }
    fuzzFrames(1);
    return 0;
}
