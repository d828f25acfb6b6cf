/*
 * Feeds property list text to PlistReader::parse and compares the resulting Variant tree with the
 * expected values, in places through getDescription, which prints a whole tree as text. Two
 * degrees of damage are kept apart: a document broken as a whole gives a null Variant, while a bad
 * entry in a readable one is dropped and its neighbours stay. The last test goes through
 * FileUtils, which also checks the kind of the root.
 */
#include "engine/io/PlistReader.h"
#include "engine/io/FileUtils.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>

using engine::PlistReader;
using engine::Variant;
using engine::VariantMap;
using testing_support::LogCapture;

namespace {

std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">" +
           body + "</plist>";
}

std::string nested(int depth) {
    std::string open, close;
    for (int i = 0; i < depth; ++i) {
        open += "<array>";
        close += "</array>";
    }
    return plist(open + close);
}

TEST(PlistReader, ReadsEveryKind) {
    Variant root = PlistReader::parse(plist(R"(
<dict>
  <key>text</key><string>a &amp; b &lt;c&gt; <![CDATA[<raw>]]></string>
  <key>empty</key><string/>
  <key>space</key><string> </string>
  <key>int</key><integer> -42 </integer>
  <key>hex</key><integer>0x1F</integer>
  <key>real</key><real>2.5e-1</real>
  <key>yes</key><true/>
  <key>no</key><false/>
  <key>when</key><date>2024-01-02T03:04:05Z</date>
  <key>blob</key><data>
    AAEC
    AwQ=
  </data>
  <key>list</key><array><integer>1</integer><dict><key>k</key><string>v</string></dict><array/></array>
  <key>none</key><dict/>
</dict>)"));
    ASSERT_EQ(root.getType(), Variant::Type::MAP);
    const VariantMap& m = root.asValueMap();
    // Entities are decoded and the CDATA section is joined to the text before it, so its markup
    // arrives as plain characters.
    EXPECT_EQ(m.at("text"), Variant("a & b <c> <raw>"));
    EXPECT_EQ(m.at("empty"), Variant(""));
    // White space is content in a string, though it is trimmed around an integer such as " -42 ".
    EXPECT_EQ(m.at("space"), Variant(" "));
    EXPECT_EQ(m.at("int"), Variant(-42));
    EXPECT_EQ(m.at("hex"), Variant(31));
    EXPECT_EQ(m.at("real"), Variant(0.25));
    EXPECT_EQ(m.at("yes"), Variant(true));
    EXPECT_EQ(m.at("no"), Variant(false));
    EXPECT_EQ(m.at("when"), Variant("2024-01-02T03:04:05Z"));
    // Data stays base64 text: the line breaks and indentation are removed, but the bytes are not
    // decoded.
    EXPECT_EQ(m.at("blob"), Variant("AAECAwQ="));
    EXPECT_EQ(m.at("list").getDescription(), "[1, {k: \"v\"}, []]");
    EXPECT_EQ(m.at("none"), Variant(VariantMap{}));
    EXPECT_EQ(m.size(), 12u);
}

TEST(PlistReader, IntegersOutsideTheIntRangeStayNumbers) {
    Variant root = PlistReader::parse(plist("<array><integer>2147483647</integer>"
                                            "<integer>-2147483648</integer>"
                                            "<integer>2147483648</integer>"
                                            "<integer>99999999999999999999999</integer>"
                                            "<integer>12abc</integer><integer>-</integer>"
                                            "<real>x</real><real/></array>"));
    const auto& items = root.asValueVector();
    // Five of the eight elements are dropped: the integer with far too many digits, the two
    // malformed integers and the two reals without a number.
    ASSERT_EQ(items.size(), 3u) << root.getDescription();
    EXPECT_EQ(items[0], Variant(2147483647));
    // Written as a subtraction because 2147483648 does not fit an int, so its negation is not an
    // int either.
    EXPECT_EQ(items[1], Variant(-2147483647 - 1));
    EXPECT_EQ(items[2], Variant(2147483648.0));
}

TEST(PlistReader, BrokenDocumentsGiveNullAndALogLine) {
    // The prologue that plist() adds is 142 characters long, so the cut at 150 falls inside the
    // opening plist tag. The case with NULs passes its length of 16, since the string would
    // otherwise end at the first NUL.
    const std::pair<const char*, std::string> cases[] = {
        {"empty input", ""},
        {"not XML", "hello"},
        {"truncated", plist("<dict><key>a</key><string>b</string>").substr(0, 150)},
        {"unclosed", "<plist><dict><key>a</key>"},
        {"wrong root", "<dict><key>a</key><true/></dict>"},
        {"empty plist", "<plist version=\"1.0\"></plist>"},
        {"root of unknown kind", plist("<thing/>")},
        {"bytes with NULs", std::string("<plist>\0\xff\xfe<dict>", 16)},
        {"nested too deep", nested(PlistReader::kMaxDepth + 1)},
    };
    for (const auto& [what, document] : cases) {
        LogCapture logs;
        Variant v = PlistReader::parse(document, "case.plist");
        EXPECT_TRUE(v.isNull()) << what << ": " << v.getDescription();
        EXPECT_TRUE(logs.contains("plist", "case.plist")) << what;
    }
    // The limit itself is still allowed; together with the case one level deeper this pins the
    // boundary exactly.
    EXPECT_FALSE(PlistReader::parse(nested(PlistReader::kMaxDepth)).isNull());
}

TEST(PlistReader, DamagedEntriesAreSkippedAndTheRestKept) {
    LogCapture logs;
    Variant root = PlistReader::parse(plist(R"(<dict>
        <key>bad</key><integer>x1</integer>
        <key>good</key><integer>2</integer>
        <key>lonely</key>
        <key>after</key><true/>
        <orphan/>
        <key>odd</key><unknown/>
        <key>list</key><array><string>a</string><mystery/><string>b</string></array>
        <key>last</key>
    </dict>)"));
    // "lonely" is followed by another key and "last" by the end of the dict, so neither has a
    // value to take, while "after" still gets its own. Within the list the unknown element leaves
    // no gap: "a" and "b" become neighbours.
    EXPECT_EQ(root.getDescription(), "{after: true, good: 2, list: [\"a\", \"b\"]}");
    EXPECT_TRUE(logs.contains("plist", "<integer>"));
    EXPECT_TRUE(logs.contains("plist", "\"lonely\" has no value"));
    EXPECT_TRUE(logs.contains("plist", "\"last\" has no value"));
    EXPECT_TRUE(logs.contains("plist", "<orphan>"));
    EXPECT_TRUE(logs.contains("plist", "<mystery>"));
}

TEST(PlistReader, FilesGiveTheirRootOfTheAskedKindOrNothing) {
    auto* files = engine::FileUtils::getInstance();
    files->addMemoryFile("config/map.plist",
                         plist("<dict><key>a</key><integer>1</integer></dict>"));
    files->addMemoryFile("config/list.plist", plist("<array><string>x</string></array>"));
    files->addMemoryFile("config/broken.plist", "<plist><dict>");

    EXPECT_EQ(Variant(files->getValueMapFromFile("config/map.plist")).getDescription(), "{a: 1}");
    EXPECT_EQ(Variant(files->getValueVectorFromFile("config/list.plist")).getDescription(),
              "[\"x\"]");

    LogCapture logs;
    EXPECT_TRUE(files->getValueMapFromFile("config/list.plist").empty());
    EXPECT_TRUE(logs.contains("plist", "root is not a dict"));
    EXPECT_TRUE(files->getValueVectorFromFile("config/map.plist").empty());
    EXPECT_TRUE(logs.contains("plist", "root is not an array"));
    EXPECT_TRUE(files->getValueMapFromFile("config/broken.plist").empty());
    EXPECT_TRUE(logs.contains("plist", "config/broken.plist"));
    EXPECT_TRUE(files->getValueMapFromFile("config/missing.plist").empty());
    // A file that cannot be found is logged under "file", not "plist", because reading fails
    // before there is text to parse.
    EXPECT_TRUE(logs.contains("file", "config/missing.plist"));
}

} // namespace
