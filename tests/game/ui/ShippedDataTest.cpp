#include "engine/io/FileUtils.h"
#include "game/data/GiftBoxFreeData.h"
#include "game/data/PrototypeDataManager.h"
#include "game/ui/GiftBoxFree.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// The free gift panel puts its folder in front of the picture name the data gives, so a name
// that carries a folder of its own points nowhere.
TEST(ShippedDataTest, GiftPicturesAreNamedTheWayTheGiftPanelLooksThemUp) {
    auto text =
        engine::FileUtils::readFile(testing_support::sourceDir() + "/publish/data/Prototype.data");
    ASSERT_TRUE(text);
    PrototypeDataManager* store = PrototypeDataManager::getInstance();
    store->loadFromEncodedString(*text);
    const auto keys = store->getAllDataEntityKeyIdsInTable("GiftBoxFree");
    EXPECT_FALSE(keys.empty());
    for (int key : keys) {
        auto* gift = dynamic_cast<GiftBoxFreeData*>(store->getDataEntity("GiftBoxFree", key));
        ASSERT_NE(gift, nullptr) << key;
        EXPECT_EQ(gift->getPicName().find('/'), std::string::npos)
            << GiftBoxFree::kPictureFolder << gift->getPicName();
    }
    PrototypeDataManager::destoryInstance();
}

} // namespace
