// Every picture the interface's code asks for by a fixed or built name, and every picture a
// layout file names, exists under publish/ and decodes with our reader; digit strips hold
// twelve glyphs ("0" to "9", then ":" and ";") of the size their labels are made with.
#include "engine/io/FileUtils.h"
#include "engine/io/PlistReader.h"
#include "engine/render/Image.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

using namespace engine;

namespace {

// Ends in a slash, so callers append a name such as "ui/circle.png" directly.
std::string publish() {
    return testing_support::sourceDir() + "/publish/";
}

// Reads the file straight from publish/ without FileUtils, so no search path can supply a picture
// from another folder. A file that does not open gives nullopt, and callers check for that before
// they use the image. Binary mode keeps the bytes as they are on disk.
std::optional<Image> load(const std::string& name) {
    std::ifstream in(publish() + name, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::stringstream bytes;
    bytes << in.rdbuf();
    return Image::decode(bytes.str(), name);
}

// Names as the screens build them: level buttons by state, map tiles by number, gift
// pictures by their data names (under "ui/" as the result panels prefix them).
std::vector<std::string> fixedPictures() {
    std::vector<std::string> names = {"ui/button_LevelPoint-2.png",
                                      "ui/button_LevelPoint0.png",
                                      "ui/button_LevelPoint1.png",
                                      "ui/button_LevelPoint2.png",
                                      "ui/button_LevelPoint3.png",
                                      "ui/pic_LevelSelectLock.png",
                                      "ui/pic_LevelSelectStar1.png",
                                      "ui/pic_LevelSelectStar2.png",
                                      "ui/pic_LevelSelectStar3.png",
                                      "ui/pic_LevelSelectCloud.png",
                                      "ui/circle.png",
                                      "ui/testbg.png",
                                      "images/shade.png"};
    // The bound is inclusive: nine tiles, from bg_LevelSelect0.png to bg_LevelSelect8.png.
    for (int tile = 0; tile <= 8; ++tile) {
        names.push_back("ui/bg_LevelSelect" + std::to_string(tile) + ".png");
    }
    return names;
}

TEST(UiNamesTest, EveryFixedPictureExistsAndDecodes) {
    for (const std::string& name : fixedPictures()) {
        std::optional<Image> image = load(name);
        // Has to be an ASSERT, since the next line dereferences the image; the first missing
        // picture therefore ends the test.
        ASSERT_TRUE(image.has_value()) << name;
        EXPECT_FALSE(image->empty()) << name;
    }
}

// The gift tables name their pictures; the result panels show "ui/" + that name.
TEST(UiNamesTest, EveryGiftPictureTheDataNamesExistsAndDecodes) {
    std::ifstream in(testing_support::sourceDir() + "/assets-src/data/Prototype.json");
    std::stringstream text;
    text << in.rdbuf();
    rapidjson::Document doc;
    // Covers a missing file as well: the stream then yields empty text, which rapidjson reports as
    // a parse error.
    ASSERT_FALSE(doc.Parse(text.str().c_str()).HasParseError());
    int named = 0;
    for (const char* table : {"GiftBoxFree", "BuyGiftBox"}) {
        // Asked before doc[table], because rapidjson's operator[] requires that the member exists.
        ASSERT_TRUE(doc.HasMember(table)) << table;
        const rapidjson::Value& t = doc[table];
        const auto& columns = t["columnNames"].GetArray();
        // Rows are plain arrays in the order of columnNames, so the picture's index is looked up
        // by its heading. It stays at -1 if there is no picName heading, and the assertion after
        // the loop stops the test before -1 is used as an index.
        int column = -1;
        for (rapidjson::SizeType i = 0; i < columns.Size(); ++i) {
            if (std::string(columns[i].GetString()) == "picName") {
                column = int(i);
            }
        }
        ASSERT_GE(column, 0) << table;
        for (const auto& row : t.GetObject()) {
            // The headings are a member of the same object as the rows. Taken as a row, they would
            // give "ui/picName" as a picture to load.
            if (std::string(row.name.GetString()) == "columnNames") {
                continue;
            }
            std::string name = std::string("ui/") + row.value[column].GetString();
            std::optional<Image> image = load(name);
            EXPECT_TRUE(image.has_value() && !image->empty()) << table << " " << name;
            ++named;
        }
    }
    // Tables that hold only their headings would otherwise pass without a single picture checked.
    EXPECT_GT(named, 0);
}

// Every sprite sheet the engine is told of: each frame names a published picture, lies inside
// the sheet's texture and holds exactly that picture's pixels at its density, so a picture
// drawn from a sheet looks as drawn from its own file.
TEST(UiNamesTest, SpriteSheetFramesHoldTheirPicturesPixelForPixel) {
    auto plist = [](const std::string& name) {
        std::ifstream in(publish() + name);
        std::stringstream text;
        text << in.rdbuf();
        return PlistReader::parseDictionary(text.str(), name);
    };
    const VariantMap list = plist("config/SpriteSheets.plist");
    ASSERT_EQ(list.count("sheets"), 1u);
    int frames = 0;
    for (const Variant& sheetName : list.at("sheets").asValueVector()) {
        const VariantMap sheet = plist(sheetName.asString());
        ASSERT_EQ(sheet.count("frames"), 1u) << sheetName.asString();
        // The sheet gives its texture's file name relative to its own folder: a sheet "a/b.plist"
        // with the texture "b.png" leads to "a/b.png".
        const std::string folder = std::filesystem::path(sheetName.asString()).parent_path();
        const std::optional<Image> texture =
            load(folder + "/" + sheet.at("metadata").asValueMap().at("textureFileName").asString());
        ASSERT_TRUE(texture.has_value()) << sheetName.asString();
        for (const auto& [name, value] : sheet.at("frames").asValueMap()) {
            int x = -1, y = -1, w = 0, h = 0;
            const std::string rect = value.asValueMap().at("frame").asString();
            // The rectangle is text: "{{2,4},{30,40}}" gives x = 2, y = 4, w = 30 and h = 40.
            // Fewer than four numbers read ends the test.
            ASSERT_EQ(std::sscanf(rect.c_str(), "{{%d,%d},{%d,%d}}", &x, &y, &w, &h), 4) << rect;
            // The far edges may equal the texture's size, since the last pixel read is at x + w -
            // 1: a frame at x = 100 of width 28 fits a texture 128 wide. This must hold before the
            // loops below read the texture.
            ASSERT_TRUE(x >= 0 && y >= 0 && x + w <= texture->getWidth() &&
                        y + h <= texture->getHeight())
                << name << " " << rect;
            const std::optional<Image> own = load(name);
            ASSERT_TRUE(own.has_value()) << name;
            // Equal scales and equal pixel sizes together mean that the picture has the same
            // design size from either source. The size checks also keep the loops below inside the
            // picture.
            ASSERT_EQ(own->getScale(), texture->getScale()) << name;
            ASSERT_EQ(own->getWidth(), w) << name;
            ASSERT_EQ(own->getHeight(), h) << name;
            int differing = 0;
            for (int py = 0; py < h; ++py) {
                for (int px = 0; px < w; ++px) {
                    // Each comparison adds 0 or 1, so a frame that differs gives one message with
                    // a count instead of one per pixel.
                    differing += own->getPixel(px, py) != texture->getPixel(x + px, y + py);
                }
            }
            EXPECT_EQ(differing, 0) << name << " in " << sheetName.asString();
            ++frames;
        }
    }
    // A floor for all sheets together, so that a list or sheets that have lost most of their
    // frames fail even if the remaining ones match.
    EXPECT_GT(frames, 100);
}

// Glyph sizes are in design units; the test multiplies them by the picture's scale to get pixels.
struct Strip {
    const char* name;
    int glyphWidth;
    int glyphHeight;
};

TEST(UiNamesTest, DigitStripsHoldTwelveGlyphsOfTheirLabelsSize) {
    const Strip strips[] = {
        {"ui/number_LevelPoint-2.png", 26, 29}, {"ui/number_LevelPoint0.png", 26, 29},
        {"ui/number_LevelPoint1.png", 26, 29},  {"ui/number_LevelPoint2.png", 26, 29},
        {"ui/number_LevelPoint3.png", 26, 29},  {"images/number_ScorePop.png", 15, 22}};
    for (const Strip& s : strips) {
        std::optional<Image> image = load(s.name);
        ASSERT_TRUE(image.has_value()) << s.name;
        // Drawn at twice the design size, so the glyphs keep their design size on screen.
        const int scale = image->getScale();
        EXPECT_EQ(scale, 2) << s.name;
        // At scale 2 a 26 x 29 glyph takes 52 x 58 pixels, so its strip must measure 12 * 52 = 624
        // by 58.
        const int w = s.glyphWidth * scale;
        const int h = s.glyphHeight * scale;
        EXPECT_EQ(image->getWidth(), 12 * w) << s.name;
        EXPECT_EQ(image->getHeight(), h) << s.name;
        // Each glyph, the two halves of the sign included, draws something.
        for (int g = 0; g < 12; ++g) {
            // Glyph g covers the columns from g * w up to, but not including, (g + 1) * w: with w
            // = 52, glyph 1 is columns 52 to 103. The low byte of a pixel is its alpha, and only
            // values above 128 count.
            int opaque = 0;
            for (int y = 0; y < h; ++y) {
                for (int x = g * w; x < (g + 1) * w; ++x) {
                    opaque += (image->getPixel(x, y) & 0xff) > 128;
                }
            }
            // More than a tenth of the cell must be opaque. For 52 x 58 pixels that is 3016 / 10 =
            // 301 in whole numbers, so 302 pixels are enough.
            EXPECT_GT(opaque, w * h / 10) << s.name << " glyph " << g;
        }
    }
}

// Walks the whole document, since widgets nest to any depth, and collects the non-empty strings
// found under the listed keys. A key added to the layouts for a new kind of picture must be added
// here, or its pictures go unchecked.
void collectPictures(const rapidjson::Value& v, std::set<std::string>& out) {
    static const std::set<std::string> keys = {"image",    "normal",          "pressed",
                                               "disabled", "charMap",         "background",
                                               "cross",    "backgroundImage", "backgroundSelected"};
    if (v.IsObject()) {
        for (const auto& m : v.GetObject()) {
            if (m.value.IsString() && keys.count(m.name.GetString()) &&
                m.value.GetStringLength() > 0) {
                out.insert(m.value.GetString());
            } else {
                // A listed key whose value is an object is searched as well. An empty string also
                // lands here and ends the recursion, being neither object nor array, so a picture
                // left blank is not looked for.
                collectPictures(m.value, out);
            }
        }
    } else if (v.IsArray()) {
        for (const auto& e : v.GetArray()) {
            collectPictures(e, out);
        }
    }
}

TEST(UiNamesTest, EveryPictureALayoutNamesExistsAndDecodes) {
    std::set<std::string> pictures;
    for (const auto& entry : std::filesystem::directory_iterator(publish() + "ui")) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        rapidjson::Document doc;
        ASSERT_FALSE(doc.Parse(text.str().c_str()).HasParseError()) << entry.path();
        // One set serves all layouts, so a picture named by several of them is decoded once.
        collectPictures(doc, pictures);
    }
    EXPECT_GT(pictures.size(), 0u);
    for (const std::string& name : pictures) {
        std::optional<Image> image = load(name);
        EXPECT_TRUE(image.has_value() && !image->empty()) << name;
    }
}

} // namespace
