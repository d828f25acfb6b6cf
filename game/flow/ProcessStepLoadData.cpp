/*
 * Runs the loading as a chain of callbacks, where each stage is started by the completion of the
 * one before: tables, save, textures, sounds, payment service. A new player's save adds a write
 * between reading and the textures. A missing game process or an empty "Level" table leads to
 * failStartup instead, which breaks the chain without calling stepOver, so the launch stays on
 * this step until the program ends.
 */
#include "game/flow/ProcessStepLoadData.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "game/battle/view/SoundAndMusicManager.h"
#include "game/data/ConditionalJudger.h"
#include "game/data/PaymentCommodity.h"
#include "game/data/PrototypeDataManager.h"
#include "game/data/SaveDocumentManager.h"
#include "game/data/SaveManager.h"
#include "game/economy/ConditionalManager.h"
#include "game/economy/PaymentManager.h"
#include "game/flow/FlowScreens.h"
#include "game/flow/LaunchGameProcess.h"
#include "game/flow/LoadDataStepOverEvent.h"
#include "game/flow/ProcessStepCheckIsNewPlayer.h"
#include "game/tutorial/TeachManager.h"

#include <algorithm>

namespace {

constexpr const char* TAG = "flow";
// The offers sold for money, in the order the payment service is told them.
constexpr const char* kOfferTables[] = {"BuyGold", "BuyGiftBox", "BuyDisposable", "BuyOthers"};

// Lists the offers by table, then by ascending key, keeping those whose platform is 1. The payment
// service addresses offers by index, so the order has to be the same at every call. Keys 3 and 1
// in "BuyGold" and 5 in "BuyGiftBox" give index 0 for key 1, index 1 for key 3 and index 2 for key
// 5.
std::vector<PaymentCommodity*> paymentOffers() {
    std::vector<PaymentCommodity*> offers;
    PrototypeDataManager* data = PrototypeDataManager::getInstance();
    for (const char* table : kOfferTables) {
        std::vector<int> keys = data->getAllDataEntityKeyIdsInTable(table);
        std::sort(keys.begin(), keys.end());
        for (int key : keys) {
            auto* offer = dynamic_cast<PaymentCommodity*>(data->getDataEntity(table, key));
            if (offer && offer->getCommodityPlatform() == 1) {
                offers.push_back(offer);
            }
        }
    }
    return offers;
}

} // namespace

engine::RefPtr<ProcessStepLoadData> ProcessStepLoadData::create(Process_NS::Process* process,
                                                                FlowScreens& screens) {
    return engine::makeAutoreleased<ProcessStepLoadData>(process, screens);
}

// Withdraws this step as the save manager's delegate, so that no save callback is delivered to a
// destroyed object.
ProcessStepLoadData::~ProcessStepLoadData() {
    if (_saveRequested) {
        SaveManager::getInstance()->forgetDelegate(this);
    }
}

void ProcessStepLoadData::excute() {
    _screens.showLoading();
    _preloads = engine::FileUtils::getInstance()->getValueMapFromFile(kPreloadFile);
    // An empty list is no failure: the texture stage then goes directly to the sounds, with no
    // names to load.
    if (_preloads.empty()) {
        ORCHARD_LOGW(TAG, "no preload list in %s: nothing is preloaded", kPreloadFile);
    }
    // The launch hands over to the game's process at its end: without it nothing could follow.
    if (!Process_NS::Process::createProcessByPlistFile(LaunchGameProcess::kGameProcess,
                                                       LaunchGameProcess::kProcessFile)) {
        failStartup(std::string(LaunchGameProcess::kProcessFile) + " has no \"" +
                    LaunchGameProcess::kGameProcess + "\"");
        return;
    }
    PrototypeDataManager::getInstance()->initDataMapBackground(this, kDataFile);
}

void ProcessStepLoadData::failStartup(const std::string& what) {
    ORCHARD_LOGE(TAG, "the game cannot start: %s; the save is left as it is", what.c_str());
    _screens.showStartupFailure(what);
    engine::Director* director = engine::Director::getInstance();
    // The timer belongs to the director and captures nothing of this step, so the program ends
    // even if the step is gone by then.
    director->getScheduler()->scheduleOnce([director](float) { director->end(1); }, director,
                                           kFailureSeconds, "startupFailure");
}

void ProcessStepLoadData::onPrototypeDataLoaded() {
    // A data file that does not decode or parse leaves no levels: played with placeholders,
    // it would put that progress into the real save.
    if (PrototypeDataManager::getInstance()->getDataEntityCountInTable("Level") == 0) {
        failStartup(std::string(kDataFile) + " is damaged (it holds no levels)");
        return;
    }
    SaveDocumentManager::getInstance();
    _saveRequested = true;
    SaveManager::getInstance()->loadSaveDataInBackground(this);
}

// The absence of a save is what makes a player new. Both branches end in preloadTextures, the new
// player's by way of the write callback.
void ProcessStepLoadData::onSaveManagerLoadSaveDataFinish(bool saveExists) {
    SaveDocumentManager::initSaveDocument();
    if (auto* check = findStep<ProcessStepCheckIsNewPlayer>()) {
        check->setIsNewPlayer(!saveExists);
    }
    if (saveExists) {
        preloadTextures();
    } else {
        SaveManager::getInstance()->saveAllTargetsInBackground(this);
    }
}

// A failed write is only logged; the launch goes on in either case.
void ProcessStepLoadData::onSaveManagerSaveAllTargetFinish() {
    if (SaveManager::getInstance()->wasLastBackgroundSaveWritten()) {
        ORCHARD_LOGI(TAG, "the new player's save is written");
    } else {
        ORCHARD_LOGW(TAG, "the new player's save is not written; it is tried again at the next "
                          "change");
    }
    preloadTextures();
}

// Gives the names of one preload list. A missing list or one that is not a vector counts as empty,
// and entries that are not strings are dropped.
std::vector<std::string> ProcessStepLoadData::namesOf(const char* list) const {
    std::vector<std::string> names;
    auto it = _preloads.find(list);
    if (it == _preloads.end() || it->second.getType() != engine::Variant::Type::VECTOR) {
        return names;
    }
    for (const engine::Variant& name : it->second.asValueVector()) {
        if (name.getType() == engine::Variant::Type::STRING) {
            names.push_back(name.asString());
        }
    }
    return names;
}

void ProcessStepLoadData::preloadTextures() {
    std::vector<std::string> textures = namesOf(kTextures);
    // The filtered list is written back because its length counts the textures still awaited. With
    // two names and a number in the file, two requests are made; the unfiltered three entries
    // would never be used up and the sounds would never start.
    _preloads[kTextures] = engine::ValueVector(textures.begin(), textures.end());
    ORCHARD_LOGD(TAG, "preloading %zu textures", textures.size());
    if (textures.empty()) {
        preloadSounds();
        return;
    }
    // Each callback holds a reference, which keeps the step alive until its last texture is
    // reported.
    engine::RefPtr<ProcessStepLoadData> self(this);
    for (const std::string& name : textures) {
        engine::TextureCache::getInstance()->addImageAsync(
            name, [self](engine::Texture2D*) { self->onPreloadTextureFinish(); });
    }
}

void ProcessStepLoadData::onPreloadTextureFinish() {
    engine::ValueVector& textures = _preloads[kTextures].asValueVector();
    if (textures.empty()) {
        return;
    }
    // Removes the first name, whichever texture has finished: only the number left matters. With
    // three textures the third callback empties the list and starts the sounds.
    textures.erase(textures.begin());
    if (textures.empty()) {
        preloadSounds();
    }
}

void ProcessStepLoadData::preloadSounds() {
    engine::RefPtr<ProcessStepLoadData> self(this);
    SoundAndMusicManager::getInstance()->preloadSounds(namesOf(kSounds),
                                                       [self] { self->onPreloadSoundFinish(); });
}

void ProcessStepLoadData::onPreloadSoundFinish() {
    _screens.createEffectManager();
    // Set before init, so that a completion reported from within that call is accepted too.
    _paymentAsked = true;
    PaymentManager::getInstance()->init(this);
}

int ProcessStepLoadData::getPaymentCommodityCount() {
    return static_cast<int>(paymentOffers().size());
}

// Builds the list anew at each call and returns null for an index outside it. An offer that is
// also a ConditionalJudger is registered with the condition manager on the way.
PaymentCommodity* ProcessStepLoadData::getPaymentCommodity(int index) {
    std::vector<PaymentCommodity*> offers = paymentOffers();
    if (index < 0 || static_cast<size_t>(index) >= offers.size()) {
        return nullptr;
    }
    PaymentCommodity* offer = offers[static_cast<size_t>(index)];
    if (auto* judger = dynamic_cast<ConditionalJudger*>(offer)) {
        ConditionalManager::getInstance()->addJudger(judger);
    }
    return offer;
}

void ProcessStepLoadData::onInitFinish() {
    // The service may report more than once; the launch goes on once.
    if (!_paymentAsked) {
        return;
    }
    _paymentAsked = false;
    onAllDataLoadFinish();
}

// The end of the chain. stepOver comes last, once the map has been asked for, the cover has been
// told and the loading panel is dismissed.
void ProcessStepLoadData::onAllDataLoadFinish() {
    TeachManager::getInstance();
    _screens.createMainScene();
    LoadDataStepOverEvent::create()->happen();
    _screens.exitLoading();
    stepOver();
}
