// Any bytes go through the layout reader without a crash; whatever it builds can be put on
// stage, touched and have every one of its animations played for a few frames.
#include "FuzzStage.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/ui/LayoutAnimationSet.h"
#include "engine/ui/LayoutReader.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Scene* scene = fuzzStage();
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    engine::RefPtr<engine::Widget> root =
        engine::LayoutReader::createWidgetFromString(bytes, "fuzz.json");
    if (!root) {
        return 0;
    }
    scene->addChild(root.get());
    for (const std::string& name : root->getLayoutAnimations()->getNames()) {
        root->getLayoutAnimations()->play(name, [] {});
    }
    auto* dispatcher = engine::EventDispatcher::getInstance();
    dispatcher->dispatchTouch(engine::TouchPhase::Began, 1, engine::Vec2(360, 640));
    fuzzFrames(3);
    dispatcher->dispatchTouch(engine::TouchPhase::Ended, 1, engine::Vec2(360, 640));
    root->removeFromParent();
    fuzzFrames(1);
    return 0;
}
