#pragma once

#include "engine/base/Ref.h"
#include "game/core/Event.h"
#include "game/core/EventObserver.h"

#include <functional>
#include <typeindex>

// Decides when the game is saved: every event that announces a change worth keeping starts a
// background save of everything. The persistent subsystems plug in here as they start: each
// names the events that change its state and the step that brings its objects up at launch.
class SaveDocumentManager : public engine::Ref, public Event_NS::EventObserver {
public:
    static SaveDocumentManager* getInstance();
    static void destroyInstance();

    void onSaveEventHappened(Event_NS::Event* event);

    // The launch order of the persistent objects, each a step filled by its subsystem.
    enum class InitStep { Player, LevelManager, SoundAndMusicManager, Items, Buffs, Activities };
    static void setInitStep(InitStep step, std::function<void()> bringUp);
    static void clearInitSteps();
    // Runs the steps in order once the save has been loaded; each takes its saved targets
    // from the save manager or registers fresh ones. A step nobody filled is logged.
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
