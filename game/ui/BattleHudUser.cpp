/*
 * Falls back to one shared do-nothing HUD while none has been handed over, so panels can call
 * through the reference without a null check.
 */
#include "game/ui/BattleHudUser.h"

#include "engine/scene/Node.h"
#include "game/ui/BattleHud.h"

namespace {

class NoBattleHud final : public BattleHud {
public:
    void showTools() override {}
    void hideTools() override {}
    void refreshMoves() override {}
    void removeHudFromTeach() override {}
    engine::RefPtr<engine::Node> createRole(int) override { return nullptr; }
};

} // namespace

BattleHud& BattleHudUser::battleHud() const {
    static NoBattleHud none;
    return _hud ? *_hud : none;
}
