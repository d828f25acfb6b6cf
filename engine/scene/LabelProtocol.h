#pragma once

#include <string>

namespace engine {

// What every text-showing node offers, so that helpers can drive any kind of label.
class LabelProtocol {
public:
    virtual ~LabelProtocol() = default;
    virtual void setString(const std::string& text) = 0;
    virtual std::string getString() const = 0;
};

} // namespace engine
