#pragma once

#include "engine/base/RefPtr.h"

namespace engine {
class Node;
}

// A stand-alone picture of a board element for panels (the HUD's target frames, the level
// announcements): the view of a movable cell or of a block, otherwise the sprite
// "images/<elementId>.png".
engine::RefPtr<engine::Node> createRoleByElementId(int elementId);
