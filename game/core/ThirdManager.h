#pragma once

#include "engine/base/Ref.h"

#include <functional>
#include <map>
#include <string>

// The analytics-and-sharing manager: named statistics events and purchase records for the
// outside analytics service. Until that service is wired in through the Java side, every
// record goes to the debug log (tag "third") and to an optional listener, so what the game
// reports can be checked.
class ThirdManager : public engine::Ref {
public:
    using Attributes = std::map<std::string, std::string>;
    struct Record {
        enum class Kind { Event, Payment };
        Kind kind = Kind::Event;
        // The event name, or for a payment what was bought.
        std::string name;
        Attributes attributes;
        // The money paid (payments only).
        double money = 0.0;
    };
    using Listener = std::function<void(const Record&)>;

    static ThirdManager* getInstance();
    static void destroyInstance();

    void sendEvent(const std::string& eventId, const Attributes& attributes = {});
    void sendPayment(double money, const std::string& item);

    // Told of every record after it is logged; an empty listener removes it.
    void setListener(Listener listener) { _listener = std::move(listener); }

private:
    ThirdManager();
    void deliver(const Record& record);

    Listener _listener;
};
