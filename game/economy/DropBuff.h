/*
 * Carries a ready-made Buff as a reward until drop() is called.
 */
#pragma once

#include "game/economy/Buff.h"
#include "game/economy/Drop.h"

// Grants a buff; its count is always 1.
class DropBuff : public Drop {
public:
    static engine::RefPtr<DropBuff> create(engine::RefPtr<Buff> buff);
    explicit DropBuff(engine::RefPtr<Buff> buff) : Drop(kBuff, 1), _buff(std::move(buff)) {}

    Buff* getBuff() const { return _buff.get(); }
    void drop() override;

private:
    // The reference keeps the buff alive as long as the drop.
    engine::RefPtr<Buff> _buff;
};
