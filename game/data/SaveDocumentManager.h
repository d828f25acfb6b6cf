#pragma once

#include "engine/base/Ref.h"
#include "game/core/Event.h"
#include "game/core/EventObserver.h"

#include <functional>
#include <string>
#include <typeindex>
#include <vector>

// Decides when the game is saved: every event that announces a change worth keeping starts a
// background save of everything. The persistent subsystems name here, as they start, the
// events that change their state; whoever puts the game together (the composition root, or a
// test's fixture) gives the list of steps that bring the persistent objects up at launch.
class SaveDocumentManager : public engine::Ref, public Event_NS::EventObserver {
public:
    static SaveDocumentManager* getInstance();
    static void destroyInstance();

    void onSaveEventHappened(Event_NS::Event* event);

    // One launch step: a name for the log and what it brings up.
    struct LaunchStep {
        std::string name;
        std::function<void()> bringUp;
    };
    using LaunchSteps = std::vector<LaunchStep>;
    // The launch order of the persistent objects, replacing any list given before.
    static void setLaunchSteps(LaunchSteps steps);
    static void clearInitSteps();
    // Runs the steps in order once the save has been loaded; each takes its saved targets
    // from the save manager or registers fresh ones. Without a list it says so in the log.
    static void initSaveDocument();

    // An event class whose happening triggers a save. Registered with the instance if it
    // exists and with every instance created later.
    template <typename E>
    static void addSaveEventClass() {
        addSaveEventClass(typeid(E));
    }
    static void addSaveEventClass(std::type_index eventClass);
    static void clearSaveEventClasses();

private:
    SaveDocumentManager();
    ~SaveDocumentManager() override = default;

    void observe(std::type_index eventClass);
};
