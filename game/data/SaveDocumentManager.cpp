/*
 * Starts a background save whenever a registered event class happens, and runs the launch steps.
 * Both registries are statics outside the instance, so subsystems can fill them before the manager
 * exists, and they outlast it. The constructor observes the classes listed so far, and
 * addSaveEventClass() passes later ones to the live instance.
 */
#include "game/data/SaveDocumentManager.h"

#include "engine/base/SingletonRef.h"

#include "engine/base/Log.h"
#include "game/core/EventCenter.h"
#include "game/data/SaveManager.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr const char* TAG = "save";
engine::SingletonRef<SaveDocumentManager> s_instance;

// Indexed by InitStep, so the names must keep the enum's order. This list also sizes the step
// array: a new enum value needs a name here, or setInitStep() would index past the end.
constexpr const char* kStepNames[] = {"Player", "LevelManager", "SoundAndMusicManager",
                                      "Items",  "Buffs",        "Activities"};
constexpr size_t kStepCount = std::size(kStepNames);

// Built on first call, so a step can be registered during static initialisation, whichever source
// file is initialised first.
std::array<std::function<void()>, kStepCount>& initSteps() {
    static std::array<std::function<void()>, kStepCount> steps;
    return steps;
}

std::vector<std::type_index>& saveEventClasses() {
    static std::vector<std::type_index> classes;
    return classes;
}

} // namespace

SaveDocumentManager* SaveDocumentManager::getInstance() {
    return s_instance.getOrCreate([] { return new SaveDocumentManager; });
}

void SaveDocumentManager::destroyInstance() {
    s_instance.reset();
}

SaveDocumentManager::SaveDocumentManager() {
    for (std::type_index eventClass : saveEventClasses()) {
        observe(eventClass);
    }
}

void SaveDocumentManager::observe(std::type_index eventClass) {
    Event_NS::EventCenter::getInstance()->addObserver(
        this, eventClass, [this](Event_NS::Event* event) { onSaveEventHappened(event); });
}

void SaveDocumentManager::onSaveEventHappened(Event_NS::Event*) {
    SaveManager::getInstance()->saveAllTargetsInBackground(nullptr);
}

void SaveDocumentManager::setInitStep(InitStep step, std::function<void()> bringUp) {
    initSteps()[static_cast<size_t>(step)] = std::move(bringUp);
}

void SaveDocumentManager::clearInitSteps() {
    initSteps().fill(nullptr);
}

void SaveDocumentManager::initSaveDocument() {
    for (size_t i = 0; i < kStepCount; ++i) {
        if (initSteps()[i]) {
            initSteps()[i]();
        } else {
            ORCHARD_LOGI(TAG, "launch step %s is not provided yet", kStepNames[i]);
        }
    }
}

void SaveDocumentManager::addSaveEventClass(std::type_index eventClass) {
    auto& classes = saveEventClasses();
    // A repeated class stops here, so observe() runs once per class on an instance.
    if (std::find(classes.begin(), classes.end(), eventClass) != classes.end()) {
        return;
    }
    classes.push_back(eventClass);
    if (s_instance.get()) {
        s_instance.get()->observe(eventClass);
    }
}

void SaveDocumentManager::clearSaveEventClasses() {
    // The observers are removed while the list still names their classes; clearing it first would
    // leave nothing to look them up by.
    for (std::type_index eventClass : saveEventClasses()) {
        if (s_instance.get()) {
            Event_NS::EventCenter::getInstance()->removeObserver(s_instance.get(), eventClass);
        }
    }
    saveEventClasses().clear();
}
