#pragma once

#include "engine/base/Variant.h"
#include "game/data/PrototypeDataManagerDelegate.h"
#include "game/data/SaveManagerDelegate.h"
#include "game/economy/PaymentDataSource.h"
#include "game/flow/FlowStep.h"

#include <string>
#include <vector>

class FlowScreens;

// Loads everything behind the loading panel, one completion after another on the main thread:
// the static tables, the save (a new player's is written at once), the textures and sounds of
// the preload list, the effects and the payment service. Then the tutorial and the map are made
// ready, LoadDataStepOverEvent happens and the step moves on.
class ProcessStepLoadData : public FlowStep,
                            public PrototypeDataManagerDelegate,
                            public SaveManagerDelegate,
                            public PaymentDataSource {
public:
    static constexpr const char* kPreloadFile = "config/Preloads.plist";
    static constexpr const char* kDataFile = "data/Prototype.data";
    static constexpr const char* kTextures = "Textures";
    static constexpr const char* kSounds = "Sounds";

    static engine::RefPtr<ProcessStepLoadData> create(Process_NS::Process* process,
                                                      FlowScreens& screens);
    ProcessStepLoadData(Process_NS::Process* process, FlowScreens& screens)
        : FlowStep(process), _screens(screens) {}
    ~ProcessStepLoadData() override;

    void excute() override;

    void onPrototypeDataLoaded() override;
    void onSaveManagerLoadSaveDataFinish(bool saveExists) override;
    void onSaveManagerSaveAllTargetFinish() override;

    int getPaymentCommodityCount() override;
    void onInitFinish() override;
    PaymentCommodity* getPaymentCommodity(int index) override;

    const engine::VariantMap& getPreloads() const { return _preloads; }

    // How long the screen says why the game cannot start before the program ends (exit 1).
    static constexpr float kFailureSeconds = 3.0f;

private:
    // The game's own files are damaged: says so in the log and on the screen, loads nothing
    // more (the save is neither read nor written) and ends the program with a failure.
    void failStartup(const std::string& what);
    void preloadTextures();
    void onPreloadTextureFinish();
    void preloadSounds();
    void onPreloadSoundFinish();
    void onAllDataLoadFinish();
    std::vector<std::string> namesOf(const char* list) const;

    engine::VariantMap _preloads;
    bool _saveRequested = false;
    bool _paymentAsked = false;
    FlowScreens& _screens;
};
