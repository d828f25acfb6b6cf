#pragma once

namespace engine {

// What every progress-showing node offers (0 to 100), so that helpers can drive any bar.
class PercentProtocol {
public:
    virtual ~PercentProtocol() = default;
    virtual void setPercent(float percent) = 0;
    virtual float getPercent() const = 0;
};

} // namespace engine
