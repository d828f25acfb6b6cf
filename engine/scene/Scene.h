#pragma once

#include "engine/scene/Node.h"

namespace engine {

// The root of what is on screen: as large as the visible area, its origin at the
// bottom-left corner of the screen.
class Scene : public Node {
public:
    static RefPtr<Scene> create();
    Scene();

protected:
    ~Scene() override = default;
};

} // namespace engine
