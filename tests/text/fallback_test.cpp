// Missing fonts: one log line each, then the next font of the chain; with no font at all, labels
// draw nothing and nothing breaks.
#include "engine/base/RefPtr.h"
#include "TextTestSupport.h"

using namespace engine;
using namespace texttest;

namespace {

class FallbackTest : public TextTest {};

// Both labels name the same missing file and both are drawn, so a count of one shows that the line
// is logged per file, not per label or per draw.
TEST_F(FallbackTest, AMissingFaceFallsBackWithOneLogLine)
{
    RefPtr<Label> first = Label::create("Gold", "font/No Such Face.ttf", 16);
    RefPtr<Label> second = Label::create("Diamond", "font/No Such Face.ttf", 16);
    draw(*first);
    draw(*second);
    EXPECT_EQ(countLogged("No Such Face"), 1u);
    // The total is checked as well as the count by name, so a fallback that failed to load and
    // logged its own line would fail here.
    EXPECT_EQ(logLines().size(), 1u);
    for (Label* label : {first.get(), second.get()}) {
        EXPECT_GT(inkOf(text::labelTexture(*label)).pixels, 500) << label->getString() << " drawn by a fallback";
        EXPECT_GT(label->getContentSize().width, 0);
    }
}

TEST_F(FallbackTest, AFileThatIsNotAFontIsSkipped)
{
    // A text file where a font should be: one line, and the fallbacks draw.
    RefPtr<Label> label = Label::create("Gold", "en.lproj/strings.plist", 16);
    EXPECT_EQ(countLogged("strings.plist"), 1u);
    EXPECT_GT(inkOf(text::labelTexture(*label)).pixels, 500);
}

TEST_F(FallbackTest, WithNoFontAtAllLabelsDrawNothing)
{
    text::install({{"font/gone-1.ttf", "font/gone-2.ttf"}, {"font/gone-light.ttf"}});
    RefPtr<Label> title = Label::create("Gold", "font/gone.ttf", 16);
    RefPtr<Label> boxed = Label::create("Gold", "font/gone.ttf", 16, Size(100, 20));
    EXPECT_EQ(draw(*title).size(), 0u);
    EXPECT_EQ(draw(*boxed).size(), 0u);
    EXPECT_EQ(text::labelTexture(*title), nullptr);
    EXPECT_EQ(title->getContentSize(), Size());
    EXPECT_EQ(boxed->getContentSize(), Size(100, 20)) << "dimensions stay what they were set to";
    // The four lines are gone.ttf, gone-1.ttf and gone-2.ttf, plus one for the empty chain.
    // gone-light.ttf would make five, so the list it stands in is not tried for these labels. The
    // second label asks for the same face and adds no line.
    EXPECT_EQ(countLogged("gone"), 4u) << "each missing file once, and the empty chain once";
    EXPECT_EQ(text::rasterisationCount(), 0u);
}

TEST_F(FallbackTest, UninstalledLabelsKeepTheirEstimateAndDrawNothing)
{
    text::uninstall();
    RefPtr<Label> label = Label::create("Gold", kTitleFont, 10);
    EXPECT_EQ(draw(*label).size(), 0u);
    // With no fonts to measure, the size comes from the text length and font size alone: 4
    // characters * 0.6 * 10 = 24 wide and 1.2 * 10 = 12 high.
    EXPECT_EQ(label->getContentSize(), Size(4 * 0.6f * 10, 1.2f * 10));
    EXPECT_EQ(text::labelTexture(*label), nullptr);
}

} // namespace
