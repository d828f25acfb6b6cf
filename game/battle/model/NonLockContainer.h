#pragma once

#include "game/battle/model/Container.h"

// A container whose fruit moves, matches and leaves with it.
class NonLockContainer : public Container {
public:
    ~NonLockContainer() override;

protected:
    explicit NonLockContainer(unsigned id);
};
