// Any bytes go through the particle reader (a property list made into a system) without a
// crash, and the system can run and draw a second of frames.
#include "FuzzStage.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/io/PlistReader.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Scene* scene = fuzzStage();
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    engine::VariantMap definition = engine::PlistReader::parseDictionary(bytes, "fuzz.plist");
    engine::RefPtr<engine::ParticleSystem> system =
        engine::ParticleSystem::createWithDictionary(definition, "effects/");
    system->setAutoRemoveOnFinish(true);
    scene->addChild(system.get());
    fuzzFrames(60);
    system->removeFromParent();
    return 0;
}
