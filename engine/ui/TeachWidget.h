#pragma once

#include "engine/base/RefPtr.h"

#include <string>

namespace engine {

class Node;

// The tutorial's hold on every widget. A widget asks getTeachEnable() before it delivers a
// click; the answer comes from the gate the game hands to the event dispatcher (TeachGate). The key
// is the name the tutorial registered the widget under, empty when it is not registered.
class TeachWidget {
public:
    TeachWidget() = default;
    TeachWidget(const TeachWidget&) = delete;
    TeachWidget& operator=(const TeachWidget&) = delete;
    virtual ~TeachWidget();

    const std::string& getKey() const { return _key; }
    void setKey(const std::string& key) { _key = key; }

    // True when the gate lets this widget's click through (always, without a gate).
    bool getTeachEnable();
    // Points the tutorial's finger (`arrow`, made by the caller) at the widget; the base does
    // nothing.
    virtual void showTeachArrow(const RefPtr<Node>& arrow, float rotation, float x, float y,
                                bool flip);

private:
    std::string _key;
};

} // namespace engine
