// Property lists: every value kind, nested; malformed input; the writer's round trip.
#include <string>
#include <vector>

#include "engine/assets/PropertyList.h"
#include "engine/base/Value.h"
#include "engine/platform/FileUtils.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Both the reading test and the round-trip test use this text. A key added or removed at the top
// level changes the count of 11 that the reading test expects.
constexpr const char* kAllKinds = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
    <key>name</key>        <string>Quarry &amp; Co</string>
    <key>empty</key>       <string/>
    <key>count</key>       <integer>-42</integer>
    <key>huge</key>        <integer>5000000000</integer>
    <key>gravity</key>     <real>-9.75</real>
    <key>exponent</key>    <real>1e-3</real>
    <key>on</key>          <true/>
    <key>off</key>         <false/>
    <key>built</key>       <date>2024-05-01T12:00:00Z</date>
    <key>blob</key>        <data>
        AAEC/w==
    </data>
    <key>levels</key>
    <array>
        <dict>
            <key>ores</key>
            <array><integer>1</integer><array><string>deep</string></array></array>
        </dict>
        <string>second</string>
    </array>
</dict>
</plist>)";

class PropertyListTest : public enginetest::EngineTest {};

// Looks values up by key and expected kind, so a value stored as another kind fails the test even
// if its text is right. The empty log at the end shows that none of the accepted forms causes a
// warning.
TEST_F(PropertyListTest, ReadsEveryValueKindNested)
{
    Dictionary* root = PropertyList::readDictionaryFromString(kAllKinds, "kinds.plist");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->count(), 11u);
    EXPECT_EQ(root->objectForKeyAs<String>("name")->getString(), "Quarry & Co");
    EXPECT_EQ(root->objectForKeyAs<String>("empty")->getString(), "");
    EXPECT_EQ(root->objectForKeyAs<Integer>("count")->getValue(), -42);
    // 5000000000 is above 2147483647, the largest 32-bit int. A double holds it exactly, which is
    // why the next line can compare with plain equality.
    ASSERT_NE(root->objectForKeyAs<Double>("huge"), nullptr) << "an integer beyond int becomes a double";
    EXPECT_EQ(root->objectForKeyAs<Double>("huge")->getValue(), 5000000000.0);
    EXPECT_DOUBLE_EQ(root->objectForKeyAs<Double>("gravity")->getValue(), -9.75);
    // 0.001 has no exact binary form, so this comparison allows a few units in the last place.
    EXPECT_DOUBLE_EQ(root->objectForKeyAs<Double>("exponent")->getValue(), 0.001);
    EXPECT_TRUE(root->objectForKeyAs<Bool>("on")->getValue());
    EXPECT_FALSE(root->objectForKeyAs<Bool>("off")->getValue());
    // A date has no value class of its own here: it comes back as a String with the text
    // unchanged.
    EXPECT_EQ(root->objectForKeyAs<String>("built")->getString(), "2024-05-01T12:00:00Z");
    // The base64 text sits on its own indented line, so the surrounding whitespace must be
    // ignored. Its last group is padded with two equals signs and carries a single byte, 0xff.
    EXPECT_EQ(root->objectForKeyAs<Data>("blob")->getBytes(), (std::vector<uint8_t>{0x00, 0x01, 0x02, 0xff}));

    auto* levels = root->objectForKeyAs<Array>("levels");
    ASSERT_NE(levels, nullptr);
    ASSERT_EQ(levels->count(), 2u);
    // Array elements come back through a base pointer. A wrong kind makes the cast null, and the
    // assertion then stops the test before the pointer is used.
    auto* first = dynamic_cast<Dictionary*>(levels->objectAtIndex(0));
    ASSERT_NE(first, nullptr);
    auto* ores = first->objectForKeyAs<Array>("ores");
    ASSERT_NE(ores, nullptr);
    EXPECT_EQ(dynamic_cast<Integer*>(ores->objectAtIndex(0))->getValue(), 1);
    auto* deepest = dynamic_cast<Array*>(ores->objectAtIndex(1));
    ASSERT_NE(deepest, nullptr);
    EXPECT_EQ(dynamic_cast<String*>(deepest->objectAtIndex(0))->getString(), "deep");
    EXPECT_EQ(dynamic_cast<String*>(levels->objectAtIndex(1))->getString(), "second");
    EXPECT_TRUE(logLines().empty());
}

TEST_F(PropertyListTest, ReadsAnyRootKindAndFilesThroughSearchPaths)
{
    // readFromString accepts an array as the root, while the dictionary readers used elsewhere
    // refuse any root that is not a dict.
    Ref* root = PropertyList::readFromString("<plist><array><real>0.5</real></array></plist>", "array.plist");
    ASSERT_NE(dynamic_cast<Array*>(root), nullptr);

    FileUtils::getInstance().setSearchPaths({std::string(QZ_TEST_DATA_DIR) + "/assets"});
    Dictionary* sheet = PropertyList::readDictionaryFromFile("sheet_format1.plist");
    ASSERT_NE(sheet, nullptr);
    EXPECT_NE(sheet->objectForKeyAs<Dictionary>("frames"), nullptr);
}

struct MalformedCase {
    const char* label;
    std::string text;
    const char* fault;  // a word the log line must contain
};

// Depth counts the arrays only, not the plist element: 2 gives an array inside an array, and 0
// gives a plist with no value.
std::string nestedArrays(int depth)
{
    std::string text = "<plist>";
    for (int i = 0; i < depth; ++i) text += "<array>";
    for (int i = 0; i < depth; ++i) text += "</array>";
    return text + "</plist>";
}

// Each text goes through the dictionary reader, so the case whose root is a well-formed array
// fails as well. In "key without a value", the second key arrives while "a" still waits for its
// value, so the log must name "a" and not "b". The depth case nests 100000 arrays and must end in
// a log line, not in an exhausted stack.
TEST_F(PropertyListTest, MalformedInputYieldsNullAndOneLogLineNamingTheSource)
{
    const std::vector<MalformedCase> cases = {
        {"not xml", "<plist><dict>", "XML"},
        {"empty text", "", "XML"},
        {"root is not a plist", "<dict><key>a</key><string>b</string></dict>", "<dict>"},
        {"plist without a value", "<plist>  </plist>", "no value"},
        {"two root values", "<plist><dict/><dict/></plist>", "more than one"},
        {"unknown element", "<plist><dict><key>a</key><colour>red</colour></dict></plist>", "<colour>"},
        {"key without a value", "<plist><dict><key>a</key><key>b</key><string>x</string></dict></plist>", "\"a\""},
        {"last key without a value", "<plist><dict><key>tail</key></dict></plist>", "\"tail\""},
        {"value without a key", "<plist><dict><string>orphan</string></dict></plist>", "no key"},
        {"key outside a dict", "<plist><array><key>k</key></array></plist>", "outside"},
        {"stray text in a dict", "<plist><dict>junk<key>a</key><true/></dict></plist>", "junk"},
        {"bad integer", "<plist><integer>12abc</integer></plist>", "12abc"},
        {"empty integer", "<plist><integer> </integer></plist>", "integer"},
        {"bad real", "<plist><real>fast</real></plist>", "fast"},
        {"bad base64", "<plist><data>A*B=</data></plist>", "base64"},
        {"root is not a dict", "<plist><array/></plist>", "not a <dict>"},
        {"hostile depth", nestedArrays(100000), "deeper"},
    };
    for (const MalformedCase& c : cases) {
        SCOPED_TRACE(c.label);
        clearLog();
        EXPECT_EQ(PropertyList::readDictionaryFromString(c.text, "bad.plist"), nullptr);
        // Exactly one line also means that a fault inside nested elements is not reported again by
        // the levels around it.
        ASSERT_EQ(logLines().size(), 1u);
        EXPECT_NE(logLines()[0].find("bad.plist"), std::string::npos) << logLines()[0];
        EXPECT_NE(logLines()[0].find(c.fault), std::string::npos) << logLines()[0];
    }

    clearLog();
    // An absent file follows the same rule as bad text: null and one line with its name.
    EXPECT_EQ(PropertyList::readDictionaryFromFile("absent.plist"), nullptr);
    ASSERT_EQ(logLines().size(), 1u);
    EXPECT_NE(logLines()[0].find("absent.plist"), std::string::npos);
}

TEST_F(PropertyListTest, NestingUpToTheLimitIsAccepted)
{
    // Tests both sides of the limit: kMaxDepth nested arrays are read, and one more is refused.
    EXPECT_NE(PropertyList::readFromString(nestedArrays(PropertyList::kMaxDepth), "deep.plist"), nullptr);
    EXPECT_EQ(PropertyList::readFromString(nestedArrays(PropertyList::kMaxDepth + 1), "deep.plist"), nullptr);
}

TEST_F(PropertyListTest, WriterRoundTripsEveryKind)
{
    Dictionary* original = PropertyList::readDictionaryFromString(kAllKinds, "kinds.plist");
    ASSERT_NE(original, nullptr);
    // The leading and trailing spaces must survive as well as the characters that XML needs
    // escaped.
    original->setObject(String::create("  <tags> & \"quotes\"  "), "markup");
    // A Float does not keep its kind: it is read back as a Double, so the check below narrows the
    // value to float before comparing it with 0.1f.
    original->setObject(Float::create(0.1f), "single");
    original->setObject(Double::create(1.0 / 3.0), "third");
    original->setObject(Data::create({}), "nothing");
    // Three bytes fill one base64 group without padding, while the four-byte blob needs two
    // padding signs and the empty Data above has no groups at all.
    original->setObject(Data::create({0xde, 0xad, 0xbe}), "three");

    const std::string text = PropertyList::writeToString(original);
    ASSERT_FALSE(text.empty());
    Dictionary* copy = PropertyList::readDictionaryFromString(text, "written.plist");
    ASSERT_NE(copy, nullptr) << text;

    // Writing the copy again gives the same text: every value survived with its kind.
    EXPECT_EQ(PropertyList::writeToString(copy), text);
    EXPECT_EQ(copy->objectForKeyAs<String>("markup")->getString(), "  <tags> & \"quotes\"  ");
    // Plain equality demands every bit of 1/3, so the writer has to print enough digits, up to 17
    // significant ones for a double.
    EXPECT_EQ(copy->objectForKeyAs<Double>("third")->getValue(), 1.0 / 3.0);
    EXPECT_EQ(static_cast<float>(copy->objectForKeyAs<Double>("single")->getValue()), 0.1f);
    EXPECT_TRUE(copy->objectForKeyAs<Data>("nothing")->getBytes().empty());
    EXPECT_EQ(copy->objectForKeyAs<Data>("three")->getBytes(), (std::vector<uint8_t>{0xde, 0xad, 0xbe}));
    EXPECT_EQ(copy->objectForKeyAs<Array>("levels")->count(), 2u);
    EXPECT_TRUE(logLines().empty());
}

TEST_F(PropertyListTest, WriterRefusesValuesWithoutPlistForm)
{
    Array* loop = Array::create();
    loop->addObject(loop);  // a cycle must not recurse forever
    EXPECT_TRUE(PropertyList::writeToString(loop).empty());
    EXPECT_EQ(logLines().size(), 1u);
    // Empties the array so that it no longer contains itself once the test is done with it.
    loop->removeAllObjects();

    clearLog();
    EXPECT_TRUE(PropertyList::writeToString(nullptr).empty());
    EXPECT_EQ(logLines().size(), 1u);
}

} // namespace
