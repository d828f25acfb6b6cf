// Every picture and skeletal animation the battle and its scenes can ask for exists under
// publish/, loads with our readers, is drawn at twice its design size and is not empty.
// Names are the fixed ones and those the views build from element ids and colours; block
// ids come from the "Block" table of the data and target ids from the levels' removal
// targets, so a new obstacle or target kind needs its picture here.
#include "engine/anim/ArmatureDataManager.h"
#include "engine/io/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Pictures named as they stand: the logo and story scenes, the board's selection, shade,
// bug exit, corner flash, portal ring and extra-time badge, and the battle's backdrop.
const std::vector<std::string> kFixedPictures = {
    "images/sdkLogo.png",    "images/LOGO.png",   "images/shade.png",   "images/choosen.png",
    "images/bughole.png",    "images/corner.png", "images/gateway.png", "images/plus5secend.png",
    "publish/ui/testbg.png", "images/cover.png",  "images/title.png",
};

// Detonation kinds a removal target can count; the target panels show "images/<id>.png".
const std::vector<int> kDetonationTargets = {5100, 5101, 5102, 5103, 5201, 5203, 5303, 5304, 5400};

struct Figure {
    std::string file;
    std::string armature;
    std::vector<std::string> movements;
};

std::vector<Figure> figures() {
    std::vector<Figure> list = {
        {"animation/1140.ExportJson", "1140", {"normal", "match"}},
        {"animation/1200.ExportJson", "1200", {"normal"}},
        {"animation/bubble.ExportJson",
         "bubble",
         {"lineh_normal", "linev_normal", "lineh_match", "linev_match", "area_normal",
          "area_match"}},
        {"animation/2120.ExportJson", "2120", {"normal", "move"}},
        {"animation/2140.ExportJson", "2140", {"grow", "normal"}},
        {"animation/2220.ExportJson", "2220", {"grow", "normal", "break"}},
        {"animation/Daoguang.ExportJson", "Daoguang", {"daoguang"}},
        {"animation/hit.ExportJson", "hit", {"line_hit", "special_hit"}},
        {"animation/scoop.ExportJson", "scoop", {"scoop"}},
        {"animation/pineapple.ExportJson", "pineapple", {"pineapple"}},
        {"animation/hand.ExportJson", "hand", {"hand"}},
        {"animation/finger.ExportJson", "finger", {"normal", "pointing"}},
        {"animation/role.ExportJson", "role", {"normal", "jump"}},
        {"animation/story.ExportJson",
         "story",
         {"act1", "act2", "act3", "act4", "act5", "wait1", "wait2", "wait3", "wait4"}},
    };
    for (int colour = 0; colour < 6; ++colour) {
        std::string id = std::to_string(1100 + colour);
        list.push_back({"animation/" + id + ".ExportJson",
                        id,
                        {"normal", "tapped", "hint", "blink", "match"}});
    }
    Figure splats{"animation/pia.ExportJson", "pia", {}};
    for (int colour = 0; colour < 6; ++colour) {
        for (int variant = 0; variant < 3; ++variant) {
            splats.movements.push_back("pia_" + std::to_string(colour) + "_" +
                                       std::to_string(variant));
        }
    }
    list.push_back(splats);
    return list;
}

class DataTables {
public:
    DataTables() {
        std::string text =
            FileUtils::readFile(testing_support::sourceDir() + "/assets-src/data/Prototype.json")
                .value_or("");
        _doc.Parse(text.c_str());
    }
    std::vector<int> blockIds() const {
        std::vector<int> ids;
        forEachRow("Block", [&](const std::string& key, const rapidjson::Value&) {
            ids.push_back(std::stoi(key));
        });
        return ids;
    }
    // The element ids of every removal target ("id:ignored digit:count") of every level.
    std::set<int> removalTargetIds() const {
        std::set<int> ids;
        int column = columnOf("Level", "targetList");
        forEachRow("Level", [&](const std::string&, const rapidjson::Value& row) {
            if (column < 0 || !row.IsArray() || int(row.Size()) <= column ||
                !row[column].IsString()) {
                return;
            }
            std::string list = row[column].GetString();
            for (size_t start = 0; start <= list.size();) {
                size_t end = std::min(list.find(',', start), list.size());
                std::string entry = list.substr(start, end - start);
                if (std::count(entry.begin(), entry.end(), ':') == 2) {
                    ids.insert(std::stoi(entry.substr(0, entry.find(':'))));
                }
                start = end + 1;
            }
        });
        return ids;
    }

private:
    template <typename Visit>
    void forEachRow(const char* table, Visit visit) const {
        if (!_doc.IsObject() || !_doc.HasMember(table) || !_doc[table].IsObject()) {
            return;
        }
        for (auto it = _doc[table].MemberBegin(); it != _doc[table].MemberEnd(); ++it) {
            if (std::string(it->name.GetString()) != "columnNames") {
                visit(it->name.GetString(), it->value);
            }
        }
    }
    int columnOf(const char* table, const char* name) const {
        if (!_doc.IsObject() || !_doc.HasMember(table) || !_doc[table].HasMember("columnNames") ||
            !_doc[table]["columnNames"].IsArray()) {
            return -1;
        }
        const auto& names = _doc[table]["columnNames"];
        for (rapidjson::SizeType i = 0; i < names.Size(); ++i) {
            if (names[i].IsString() && std::string(names[i].GetString()) == name) {
                return int(i);
            }
        }
        return -1;
    }
    rapidjson::Document _doc;
};

// What a block view shows: a sprite for ice, snow, vines and unknown kinds (and, after a
// hit, the sprite of each lower level), an animation for cockroaches, purple vines and mud.
void namesForBlock(int id, std::set<std::string>& pictures, std::set<std::string>& animated) {
    int hundreds = id / 100 % 10, tens = id / 10 % 10, level = id % 10;
    bool animation = (hundreds == 1 && (tens == 2 || tens == 4)) || (hundreds == 2 && tens == 2);
    if (animation) {
        animated.insert(std::to_string(id));
        return;
    }
    pictures.insert("images/" + std::to_string(id) + ".png");
    for (int lower = 1; lower < level; ++lower) {
        pictures.insert("images/" + std::to_string(id / 10 * 10 + lower) + ".png");
    }
}

class PictureNamesTest : public ::testing::Test {
protected:
    void SetUp() override {
        FileUtils::getInstance()->setResourceRoot(testing_support::sourceDir());
        FileUtils::getInstance()->setSearchPaths({"publish"});
    }
    // Loads a picture and checks what every picture of the battle must be.
    static void expectDrawnPicture(const std::string& name) {
        SCOPED_TRACE(name);
        RefPtr<Texture2D> texture = TextureCache::getInstance()->addImage(name);
        ASSERT_NE(texture, nullptr) << "missing picture " << name;
        EXPECT_EQ(texture->getContentScale(), 2) << name << " is not marked as a 2x picture";
        const Image* pixels = texture->getPendingImage();
        ASSERT_NE(pixels, nullptr);
        bool seen = false;
        for (int y = 0; y < pixels->getHeight() && !seen; y += 2) {
            for (int x = 0; x < pixels->getWidth() && !seen; x += 2) {
                seen = (pixels->getPixel(x, y) & 0xff) > 16;
            }
        }
        EXPECT_TRUE(seen) << name << " is fully transparent";
    }
};

TEST_F(PictureNamesTest, EveryPictureTheBoardAndScenesAskForIsThere) {
    std::set<std::string> pictures(kFixedPictures.begin(), kFixedPictures.end());
    std::set<std::string> animated;
    for (int colour = 0; colour < 6; ++colour) {
        pictures.insert("images/juice" + std::to_string(colour) + ".png");
    }
    for (int id : kDetonationTargets) {
        pictures.insert("images/" + std::to_string(id) + ".png");
    }
    DataTables data;
    std::vector<int> blocks = data.blockIds();
    ASSERT_FALSE(blocks.empty()) << "no Block table in assets-src/data/Prototype.json";
    for (int id : blocks) {
        namesForBlock(id, pictures, animated);
    }
    // A target's picture: a cell's figure (a special fruit shows its plain fruit), a block's
    // view, or for anything else "images/<id>.png".
    for (int id : data.removalTargetIds()) {
        if (id / 1000 == 2) {
            namesForBlock(id, pictures, animated);
        } else if (id / 100 == 11 && id % 100 < 40) {
            animated.insert(std::to_string(1100 + id % 10));
        } else if (id == 1140 || id == 1200) {
            animated.insert(std::to_string(id));
        } else {
            pictures.insert("images/" + std::to_string(id) + ".png");
        }
    }
    for (const std::string& name : pictures) {
        expectDrawnPicture(name);
    }
    std::set<std::string> figureNames;
    for (const Figure& figure : figures()) {
        figureNames.insert(figure.armature);
    }
    for (const std::string& id : animated) {
        EXPECT_TRUE(figureNames.count(id)) << "element " << id << " has no animation listed";
    }
}

TEST_F(PictureNamesTest, EveryFigureHasItsMovementsAndItsPictures) {
    auto* store = ArmatureDataManager::getInstance();
    for (const Figure& figure : figures()) {
        SCOPED_TRACE(figure.file);
        testing_support::LogCapture log;
        ASSERT_TRUE(store->addArmatureFileInfo(figure.file)) << "missing " << figure.file;
        for (const auto& line : log.lines()) {
            EXPECT_LT(line.level, LogLevel::Warning) << line.message;
        }
        ArmatureData* data = store->getArmatureData(figure.armature);
        ASSERT_NE(data, nullptr) << figure.file << " has no armature " << figure.armature;
        for (const std::string& movement : figure.movements) {
            EXPECT_GT(store->getMovementDuration(figure.armature, movement), 0.0f)
                << figure.armature << " has no movement " << movement;
        }
        for (const auto& [name, file] : data->getPictures()) {
            expectDrawnPicture(file);
        }
    }
}

// A part without a resting picture shows only in the movements that key it; a movement that
// left it out would show whatever picture the part had last, at rest, over the figure.
TEST_F(PictureNamesTest, EveryMovementKeysThePartsThatHaveNoRestingLook) {
    auto* store = ArmatureDataManager::getInstance();
    for (const Figure& figure : figures()) {
        ASSERT_TRUE(store->addArmatureFileInfo(figure.file)) << figure.file;
        ArmatureData* data = store->getArmatureData(figure.armature);
        ASSERT_NE(data, nullptr) << figure.armature;
        for (const auto& [name, movement] : data->getMovements()) {
            for (const ArmaturePart& part : data->getParts()) {
                if (part.picture.empty()) {
                    EXPECT_TRUE(movement.tracks.count(part.name))
                        << figure.armature << "/" << name << " leaves out part " << part.name;
                }
            }
        }
    }
}

} // namespace
