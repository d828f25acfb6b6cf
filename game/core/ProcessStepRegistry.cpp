/*
 * Keeps step factories by name in one map that is built on first use, since every access except
 * clearing goes through initMap() first.
 */
#include "game/core/ProcessStepRegistry.h"

#include <map>
#include <optional>

namespace {

std::optional<std::map<std::string, ProcessStepFactory>>& registry() {
    // A function-local static is constructed at the first call, so registration may even run
    // during static initialisation.
    static std::optional<std::map<std::string, ProcessStepFactory>> steps;
    return steps;
}

} // namespace

void initMap() {
    if (!registry()) {
        // The steps of the definition file come with the subsystems that build them.
        registry().emplace();
    }
}

void registerProcessStep(const std::string& name, ProcessStepFactory factory) {
    initMap();
    (*registry())[name] = std::move(factory);
}

engine::RefPtr<Process_NS::ProcessStep> createProcessStepWithProcess(const std::string& name,
                                                                     Process_NS::Process* process) {
    initMap();
    auto it = registry()->find(name);
    // Calling an empty std::function would throw, so a name with an empty factory counts as not
    // registered.
    if (it == registry()->end() || !it->second) {
        return nullptr;
    }
    return it->second(process);
}

std::vector<std::string> getRegisteredProcessStepNames() {
    initMap();
    std::vector<std::string> names;
    // The map is ordered, so the names come out sorted.
    for (const auto& [name, factory] : *registry()) {
        names.push_back(name);
    }
    return names;
}

void clearProcessStepRegistry() {
    registry().reset();
}
