#pragma once

// What the four purchase events grant when a payment has succeeded, and what analytics is
// told of them. The events are declared with the shop records; their handling is installed
// here.
//   BuyGoldEvent        the package's gold
//   BuyGiftBoxEvent     every drop of the box
//   BuyDisposableEvent  every drop of the pack, which is then bought for good
//   BuyOtherEvent       the single drop of the row, unless it is "0"
class PurchaseGrants {
public:
    static void install();
    static void uninstall();
};
