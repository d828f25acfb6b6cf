/*
 * Turns observed events into background saves and runs the launch steps. The step list and the
 * event class list are static, apart from the instance, so both can be filled before it exists and
 * outlast it. The constructor observes the classes listed so far, and addSaveEventClass passes
 * later ones to a living instance.
 */
#include "game/data/SaveDocumentManager.h"

#include "engine/base/SingletonRef.h"

#include "engine/base/Log.h"
#include "game/core/EventCenter.h"
#include "game/data/SaveManager.h"

#include <algorithm>
#include <vector>

namespace {

constexpr const char* TAG = "save";
engine::SingletonRef<SaveDocumentManager> s_instance;

// Function-local, so the list is constructed on first use, even when that comes from another
// file's static initialisation.
SaveDocumentManager::LaunchSteps& launchSteps() {
    static SaveDocumentManager::LaunchSteps steps;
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

void SaveDocumentManager::setLaunchSteps(LaunchSteps steps) {
    launchSteps() = std::move(steps);
}

void SaveDocumentManager::clearInitSteps() {
    launchSteps().clear();
}

void SaveDocumentManager::initSaveDocument() {
    if (launchSteps().empty()) {
        ORCHARD_LOGW(TAG, "no launch steps were given: the save brings nothing up");
    }
    // A copy: a step may give a new list for the next launch.
    const LaunchSteps steps = launchSteps();
    for (const LaunchStep& step : steps) {
        step.bringUp();
    }
}

void SaveDocumentManager::addSaveEventClass(std::type_index eventClass) {
    auto& classes = saveEventClasses();
    // A class named twice is listed once, so an instance does not observe it a second time.
    if (std::find(classes.begin(), classes.end(), eventClass) != classes.end()) {
        return;
    }
    classes.push_back(eventClass);
    if (s_instance.get()) {
        s_instance.get()->observe(eventClass);
    }
}

void SaveDocumentManager::clearSaveEventClasses() {
    // Observers are removed before the list is emptied, because the list is the only record here
    // of what the instance observes.
    for (std::type_index eventClass : saveEventClasses()) {
        if (s_instance.get()) {
            Event_NS::EventCenter::getInstance()->removeObserver(s_instance.get(), eventClass);
        }
    }
    saveEventClasses().clear();
}
