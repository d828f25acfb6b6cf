#include "engine/base/Variant.h"
#include "engine/io/FileUtils.h"
#include "game/data/GiftBoxFreeData.h"
#include "game/data/PrototypeDataManager.h"
#include "game/ui/GiftBoxFree.h"
#include "game/ui/LevelPositions.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// The free gift panel puts its folder in front of the picture name the data gives, so a name
// that carries a folder of its own points nowhere.
TEST(ShippedDataTest, GiftPicturesAreNamedTheWayTheGiftPanelLooksThemUp) {
    auto text =
        engine::FileUtils::readFile(testing_support::sourceDir() + "/publish/data/Prototype.data");
    ASSERT_TRUE(text);
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setResourceRoot(testing_support::sourceDir());
    files->setSearchPaths({"publish"});
    PrototypeDataManager* store = PrototypeDataManager::getInstance();
    store->loadFromEncodedString(*text);
    const auto keys = store->getAllDataEntityKeyIdsInTable("GiftBoxFree");
    EXPECT_FALSE(keys.empty());
    for (int key : keys) {
        auto* gift = dynamic_cast<GiftBoxFreeData*>(store->getDataEntity("GiftBoxFree", key));
        ASSERT_NE(gift, nullptr) << key;
        // The panel puts its folder before the data's name; the picture must be there.
        const std::string picture = GiftBoxFree::kPictureFolder + gift->getPicName();
        EXPECT_TRUE(files->isFileExist(picture)) << picture;
    }
    PrototypeDataManager::destoryInstance();
    engine::FileUtils::destroyInstance();
}

// The map places one button per shipped level and one beyond the last.
TEST(ShippedDataTest, TheMapHasAPlaceForEveryShippedLevelAndOneMore) {
    auto text =
        engine::FileUtils::readFile(testing_support::sourceDir() + "/publish/data/Prototype.data");
    ASSERT_TRUE(text);
    PrototypeDataManager::getInstance()->loadFromEncodedString(*text);
    const int levels = PrototypeDataManager::getInstance()->getDataEntityCountInTable("Level");
    PrototypeDataManager::destoryInstance();
    EXPECT_GT(levels, 0);
    const engine::VariantMap places = engine::FileUtils::getInstance()->getValueMapFromFile(
        testing_support::sourceDir() + "/publish/" + LevelPositions::kFile);
    for (int number = 1; number <= levels + 1; ++number) {
        auto it = places.find(std::to_string(number));
        engine::Vec2 place;
        EXPECT_TRUE(it != places.end() && LevelPositions::parse(it->second.asString(), place))
            << "level number " << number;
    }
}

} // namespace
