/*
 * Connects purchase requests, the payment platform's answers and the commodities' purchase events.
 * A request goes out by key: pay finds the commodity, opens the loading panel and passes its
 * billing code to the platform. Answers come back by code, which is turned into a key again to
 * find the commodity. init registers the source's commodities before starting the platform,
 * because the readiness answer walks over them to restore the one-time flags. The commodity list
 * lives in the platform, so replacing the platform replaces what can be found here.
 */
#include "game/economy/PaymentManager.h"

#include "engine/base/SingletonRef.h"

#include "engine/base/Log.h"
#include "game/core/EventCenter.h"
#include "game/core/NativeBridge.h"
#include "game/data/BuyDisposableEvent.h"
#include "game/data/DisposablePaymentCommodity.h"
#include "game/economy/EconomyScreens.h"
#include "game/economy/OfflinePaymentPlatform.h"
#include "game/economy/PaymentDataSource.h"

#include <utility>

namespace {

constexpr const char* TAG = "payment";
engine::SingletonRef<PaymentManager> s_manager;

DisposablePaymentCommodity* asDisposable(PaymentCommodity* commodity) {
    return dynamic_cast<DisposablePaymentCommodity*>(commodity);
}

} // namespace

PaymentManager* PaymentManager::getInstance() {
    return s_manager.getOrCreate([] { return new PaymentManager; });
}

void PaymentManager::destroyInstance() {
    s_manager.reset();
}

namespace {
// The maker sits in a function-local static, built on first use, so it can be installed before any
// manager exists and outlasts destroyInstance.
PaymentManager::PlatformMaker& platformMaker() {
    static PaymentManager::PlatformMaker maker;
    return maker;
}
} // namespace

void PaymentManager::setPlatformMaker(PlatformMaker maker) {
    platformMaker() = std::move(maker);
}

// The maker is consulted only here; one installed later leaves an existing manager's platform
// unchanged.
PaymentManager::PaymentManager()
    : _platform(platformMaker() ? platformMaker()() : OfflinePaymentPlatform::create()) {
    Event_NS::EventCenter::getInstance()->addObserver(this, &PaymentManager::onDisposableBought);
    NativeBridge::setPaymentHandler(this);
}

PaymentManager::~PaymentManager() {
    NativeBridge::setPaymentHandler(nullptr);
}

void PaymentManager::init(PaymentDataSource* source) {
    _dataSource = source;
    if (source) {
        for (int i = 0; i < source->getPaymentCommodityCount(); ++i) {
            _platform->addCommodity(source->getPaymentCommodity(i));
        }
    }
    _platform->init();
}

EconomyScreens& PaymentManager::getScreens() const {
    // Callers need no null check: without screens set, the headless ones take the calls.
    return _screens ? *_screens : EconomyScreens::headless();
}

bool PaymentManager::pay(int key) {
    PaymentCommodity* commodity = getCommodityByKeyId(key);
    if (!commodity) {
        return false;
    }
    // The panel opens before the request leaves, so the exitLoading of any answer, however early,
    // comes after it.
    getScreens().showLoading();
    _platform->pay(commodity->getCommodityCode());
    return true;
}

PaymentCommodity* PaymentManager::getCommodityByKeyId(int key) const {
    return _platform->getCommodityByKeyId(key);
}

bool PaymentManager::getIsCommodityAlreadyBought(int key) const {
    DisposablePaymentCommodity* once = asDisposable(getCommodityByKeyId(key));
    // A missing commodity and one that is not one-time both make the cast null and read as bought,
    // so true alone does not prove a purchase.
    return once ? once->getIsAlreadyBought() : true;
}

void PaymentManager::queryBoughtResult(int key) {
    if (PaymentCommodity* commodity = getCommodityByKeyId(key)) {
        _platform->queryBoughtResult(commodity->getCommodityCode());
    }
}

void PaymentManager::onPaymentFinishCallBack(bool success, const std::string& code,
                                             const std::string&) {
    // Granting runs other code that may drop the singleton; this reference keeps the manager alive
    // until getScreens has read its member below.
    engine::RefPtr<PaymentManager> keepAlive(this);
    if (success) {
        if (PaymentCommodity* commodity = getCommodityByKeyId(_platform->getKeyIdByCode(code))) {
            commodity->sendCommodityBuyEvent();
        } else {
            ORCHARD_LOGW(TAG, "payment for unknown code \"%s\": nothing granted", code.c_str());
        }
    }
    getScreens().exitLoading();
}

void PaymentManager::onBoughtResultCallBack(bool bought, const std::string& code) {
    DisposablePaymentCommodity* once =
        asDisposable(getCommodityByKeyId(_platform->getKeyIdByCode(code)));
    // The flag is only ever raised: a false answer leaves a commodity already marked as bought as
    // it is.
    if (bought && once) {
        once->setIsAlreadyBought(true);
    }
}

void PaymentManager::onInitFinishCallBack() {
    engine::RefPtr<PaymentManager> keepAlive(this);
    // Flags are asked for before the source is told, so with a platform that answers at once, the
    // launch continues with them already restored.
    for (int key : _platform->getAllCommodityKeyIds()) {
        if (asDisposable(getCommodityByKeyId(key))) {
            queryBoughtResult(key);
        }
    }
    // The load step moves on when told; a second report must not move it again.
    if (PaymentDataSource* source = std::exchange(_dataSource, nullptr)) {
        source->onInitFinish();
    } else {
        ORCHARD_LOGI(TAG, "payment service ready again: nobody is waiting");
    }
}

void PaymentManager::onDisposableBought(BuyDisposableEvent* event) {
    // The platform records the purchase for later runs; the flag set below covers the current one.
    _platform->onDisposableBought(event->getKeyId());
    if (DisposablePaymentCommodity* once = asDisposable(getCommodityByKeyId(event->getKeyId()))) {
        once->setIsAlreadyBought(true);
    }
}

void PaymentManager::setPaymentPlatform(engine::RefPtr<PaymentPlatform> platform) {
    if (platform) {
        _platform = std::move(platform);
    }
}
