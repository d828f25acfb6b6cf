#pragma once

#include "game/battle/model/NonContainer.h"

// Snow: fills its grid and breaks one level per hit.
class Snow : public NonContainer {
public:
    static constexpr unsigned kElementIdBase = 2210;
    explicit Snow(int level);
    ~Snow() override;

    bool getNeedResetPerRound() const override { return false; }
};
