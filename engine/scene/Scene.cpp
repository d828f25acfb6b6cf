/*
 * Makes a root node that takes the Director's window size once, when it is constructed.
 */
#include "engine/scene/Scene.h"

#include "engine/base/Director.h"

namespace engine {

RefPtr<Scene> Scene::create() {
    return makeAutoreleased<Scene>();
}

Scene::Scene() {
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::getInstance()->getWinSize());
}

} // namespace engine
