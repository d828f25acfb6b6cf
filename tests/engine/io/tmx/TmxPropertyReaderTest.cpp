/*
 * Exercises property reading at two levels: valueOf converts one type and text pair or returns
 * nullopt, and read walks a parsed element into a VariantMap. A value that cannot be converted
 * costs only its own entry, which is logged and left out while its siblings survive. Class
 * properties nest as maps inside maps, down to kMaxDepth.
 */
#include "engine/io/tmx/TmxPropertyReader.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::TmxPropertyReader;
using engine::Variant;
using engine::VariantMap;

namespace {

// The parsed document is destroyed on return, so the resulting map must own its data and not point
// into the XML.
VariantMap readFrom(const std::string& xml) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(xml.c_str()));
    return TmxPropertyReader::read(doc.document_element(), "test");
}

TEST(TmxPropertyReader, ConvertsEachTypeTheEditorWrites) {
    struct Case {
        const char* type;
        const char* text;
        Variant expected;
    };
    // An empty type reads as a string, colours and file paths stay as text, and an object
    // reference becomes an integer.
    const Case cases[] = {
        {"", "hello", Variant("hello")},
        {"string", "", Variant("")},
        {"color", "#ff00ff00", Variant("#ff00ff00")},
        {"file", "../images/a.png", Variant("../images/a.png")},
        {"int", "-12", Variant(-12)},
        {"int", "2147483647", Variant(2147483647)},
        {"object", "7", Variant(7)},
        {"float", "1.25", Variant(1.25)},
        {"float", "-3", Variant(-3.0)},
        {"float", "1e3", Variant(1000.0)},
        {"bool", "true", Variant(true)},
        {"bool", "false", Variant(false)},
        {"bool", "1", Variant(true)},
        {"bool", "0", Variant(false)},
    };
    for (const auto& c : cases) {
        auto value = TmxPropertyReader::valueOf(c.type, c.text);
        // Stops the test here on nullopt, because the next line dereferences the optional.
        ASSERT_TRUE(value) << c.type << " " << c.text;
        EXPECT_EQ(*value, c.expected) << c.type << " " << c.text;
    }
}

TEST(TmxPropertyReader, RefusesValuesThatDoNotFitTheirType) {
    // The whole text has to be the number: trailing letters, a leading space or a fraction refuse
    // an int. 2147483648 is one more than a 32-bit int holds, and booleans are case-sensitive.
    const std::pair<const char*, const char*> refused[] = {
        {"int", "abc"},   {"int", "12abc"}, {"int", ""},     {"int", "2147483648"},
        {"int", " 5"},    {"int", "1.5"},   {"float", "x"},  {"float", "nan"},
        {"float", "inf"}, {"float", ""},    {"bool", "yes"}, {"bool", "TRUE"},
    };
    for (const auto& [type, text] : refused) {
        EXPECT_EQ(TmxPropertyReader::valueOf(type, text), std::nullopt) << type << " " << text;
    }
}

TEST(TmxPropertyReader, ReadsTextContentAndClassMembersAndSkipsOnlyTheBadOnes) {
    testing_support::LogCapture log;
    VariantMap properties = readFrom(R"(<layer><properties>
  <property name="13" type="int" value="16"/>
  <property name="note">two
lines</property>
  <property name="broken" type="int" value="many"/>
  <property type="int" value="1"/>
  <property name="spawn" type="class" propertytype="Spawn">
   <properties><property name="x" type="int" value="3"/><property name="tag" value="a"/></properties>
  </property>
</properties></layer>)");
    EXPECT_EQ(properties.at("13"), Variant(16));
    EXPECT_EQ(properties.at("note"), Variant("two\nlines"));
    EXPECT_EQ(properties.at("spawn"),
              Variant(VariantMap{{"x", Variant(3)}, {"tag", Variant("a")}}));
    EXPECT_EQ(properties.count("broken"), 0u);
    // Five properties stand at the top level; the unconvertible one and the nameless one are
    // dropped, leaving 13, note and spawn.
    EXPECT_EQ(properties.size(), 3u);
    EXPECT_TRUE(log.contains("tmx", "'broken'"));
}

TEST(TmxPropertyReader, StopsClassMembersAtTheDepthLimit) {
    std::string open, close;
    // Runs kMaxDepth + 1 times, so the innermost property, named c followed by kMaxDepth, is
    // exactly one level too deep.
    for (int i = 0; i <= TmxPropertyReader::kMaxDepth; ++i) {
        open += "<properties><property name=\"c" + std::to_string(i) + "\" type=\"class\">";
        close += "</property></properties>";
    }
    testing_support::LogCapture log;
    VariantMap properties = readFrom("<map>" + open + close + "</map>");
    // Each level down to the limit is a map; the one past it is skipped.
    const VariantMap* level = &properties;
    int depth = 0;
    // Follows c0, c1 and so on inward until a name is absent. If the limit were 2, c0 and c1 would
    // be found and c2 not, ending with depth 2.
    while (level->count("c" + std::to_string(depth))) {
        level = &level->at("c" + std::to_string(depth)).asValueMap();
        ++depth;
    }
    EXPECT_EQ(depth, TmxPropertyReader::kMaxDepth);
    // The deepest map that was kept is still present but empty, since its sole member was the
    // skipped one.
    EXPECT_TRUE(level->empty());
    EXPECT_TRUE(log.contains("tmx", "c" + std::to_string(TmxPropertyReader::kMaxDepth)));
}

} // namespace
