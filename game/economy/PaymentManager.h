#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "game/core/EventObserver.h"
#include "game/core/PaymentCallBackHandler.h"
#include "game/economy/PaymentPlatform.h"

#include <functional>
#include <string>

class BuyDisposableEvent;
class EconomyScreens;
class PaymentCommodity;
class PaymentDataSource;

// Turns a commodity key into a request to the payment service and the service's answers
// into purchase events. The service answers on Java threads; the answers reach this manager
// on the main thread through the native bridge, whose payment handler it is while it lives.
class PaymentManager : public engine::Ref,
                       public Event_NS::EventObserver,
                       public PaymentCallBackHandler {
public:
    static PaymentManager* getInstance();
    static void destroyInstance();
    // What a new manager sells through: the offline platform, unless a build that carries a
    // payment service installs its maker before the manager is made (the Android entry does;
    // an empty maker puts the offline one back).
    using PlatformMaker = std::function<engine::RefPtr<PaymentPlatform>()>;
    static void setPlatformMaker(PlatformMaker maker);

    // Registers the source's commodities (not owned; told once when the service is ready)
    // and starts the service.
    void init(PaymentDataSource* source);
    // Where the loading panel and the notices show (not owned; null: nowhere). The
    // composition root hands in the game's screens once.
    void setScreens(EconomyScreens* screens) { _screens = screens; }
    EconomyScreens& getScreens() const;
    // Starts a purchase and covers the screen with the loading panel; false, with nothing
    // shown, for a key the platform does not sell (the caller then takes its gold path).
    bool pay(int key);
    PaymentCommodity* getCommodityByKeyId(int key) const;
    // A one-time commodity's flag; true for every other or unknown key.
    bool getIsCommodityAlreadyBought(int key) const;
    void queryBoughtResult(int key);

    // A success grants the commodity of that billing code; every answer ends the loading panel.
    void onPaymentFinishCallBack(bool success, const std::string& code,
                                 const std::string& text) override;
    void onBoughtResultCallBack(bool bought, const std::string& code) override;
    // Restores the one-time flags, then tells the data source.
    void onInitFinishCallBack() override;
    void onDisposableBought(BuyDisposableEvent* event);

    PaymentPlatform* getPaymentPlatform() const { return _platform.get(); }
    // Another service (tests, other stores); the commodities are not carried over.
    void setPaymentPlatform(engine::RefPtr<PaymentPlatform> platform);

private:
    PaymentManager();
    ~PaymentManager() override;

    engine::RefPtr<PaymentPlatform> _platform;
    PaymentDataSource* _dataSource = nullptr;
    EconomyScreens* _screens = nullptr;
};
