#pragma once

#include "engine/base/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The named-notification channel: string names, a sender, observers called in registration
// order from a snapshot. Targets are back-pointers; removal during delivery only marks.
class NotificationCenter {
public:
    using Callback = std::function<void(Ref* sender)>;

    static NotificationCenter* getInstance();
    static void destroyInstance();

    void addObserver(void* target, const std::string& name, Callback callback);
    void removeObserver(void* target, const std::string& name);
    void removeAllObservers(void* target);
    void postNotification(const std::string& name, Ref* sender = nullptr);
    size_t getObserverCount() const;

private:
    struct Observer {
        void* target;
        std::string name;
        Callback callback;
        bool removed = false;
    };
    void compact();

    std::vector<std::shared_ptr<Observer>> _observers;
    int _posting = 0;
};

} // namespace engine
