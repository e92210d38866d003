// Labels as data: what bumps the revision the rasteriser watches, the content size with and
// without the text module's measurer, and the drawing hook.
#include <string>
#include <utility>

#include "engine/render/Renderer.h"
#include "engine/scene/Label.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Installs label hooks for one test and puts the previous ones back.
class LabelTest : public enginetest::EngineTest {
protected:
    // Hands back only the hooks this test replaced. Without the flags, a test that installed
    // nothing would overwrite the current hooks with empty ones, and an empty saved hook could not
    // be told from none saved.
    void TearDown() override
    {
        if (measurerInstalled_) Label::setMeasurer(std::move(previousMeasurer_));
        if (drawerInstalled_) Label::setDrawer(std::move(previousDrawer_));
        EngineTest::TearDown();
    }
    void installMeasurer(Label::Measurer measurer)
    {
        // Call this at most once per test: a second call would save the test's own measurer as the
        // one to restore.
        previousMeasurer_ = Label::setMeasurer(std::move(measurer));
        measurerInstalled_ = true;
    }
    void installDrawer(Label::Drawer drawer)
    {
        previousDrawer_ = Label::setDrawer(std::move(drawer));
        drawerInstalled_ = true;
    }

private:
    Label::Measurer previousMeasurer_;
    Label::Drawer previousDrawer_;
    bool measurerInstalled_ = false;
    bool drawerInstalled_ = false;
};

TEST_F(LabelTest, OnlyRealChangesBumpTheRevision)
{
    installMeasurer({});  // the estimate, whatever the text module installed
    Label* label = Label::create("Gold 100", "font/Marker Felt.ttf", 20);
    const unsigned start = label->getRevision();

    // Each setter repeats a current value, so centred alignment must be the default, and an
    // outline of width 0 must count as no outline.
    label->setString("Gold 100");
    label->setFontName("font/Marker Felt.ttf");
    label->setFontSize(20);
    label->setHorizontalAlignment(TextAlignment::Center);
    label->enableOutline(Color3B::black(), 0);
    EXPECT_EQ(label->getRevision(), start) << "setting what it already shows must cost nothing";

    label->setString("Gold 250");
    EXPECT_EQ(label->getRevision(), start + 1);
    // Three different properties change, one bump each: with the text change before them, start +
    // 1 + 3 = start + 4.
    label->setFontSize(24);
    label->setDimensions({200, 40});
    label->enableOutline(Color3B::black(), 2);
    EXPECT_EQ(label->getRevision(), start + 4);
}

TEST_F(LabelTest, WithoutAMeasurerTheSizeIsEstimatedPerCharacterOrTakenFromTheDimensions)
{
    installMeasurer({});
    struct Case {
        const char* name;
        std::string text;
        Size dimensions;
        Size expected;
    };
    // At font size 10 the estimate is 6 per character and 12 per line, and the widest line sets
    // the width: "Next level" has 10 characters, so 60, and two lines make 24. Given dimensions
    // replace the estimate altogether.
    const Case cases[] = {
        {"ascii, one line", "Level", {}, {30, 12}},
        // Counted in characters, not bytes: "Cấp độ" is 6 characters in 10 bytes.
        {"vietnamese", "C\xE1\xBA\xA5p \xC4\x91\xE1\xBB\x99", {}, {36, 12}},
        {"line breaks", "Shop\nNext level", {}, {60, 24}},
        {"fixed box", "Anything", {100, 30}, {100, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Label* label = Label::create(c.text, "font/Marker Felt.ttf", 10, c.dimensions);
        EXPECT_EQ(label->getContentSize(), c.expected);
    }
}

TEST_F(LabelTest, TheInstalledMeasurerAndDrawerAreUsed)
{
    installMeasurer([](const Label& label) { return Size(static_cast<float>(label.getString().size()), label.getFontSize()); });
    int draws = 0;
    uint8_t seenOpacity = 0;
    // The lambda refers to locals of this test, so it must not run once the body has returned;
    // TearDown swaps it out before the base class cleans up.
    installDrawer([&](Label&, Renderer&, const AffineTransform&, uint8_t opacity) {
        ++draws;
        seenOpacity = opacity;
    });

    Label* label = Label::create("abc", "MarkerFelt-Thin", 18);
    EXPECT_EQ(label->getContentSize(), Size(3, 18));
    label->setString("abcdef");
    // The width follows the new text, so a size measured for "abc" must not be kept after
    // setString.
    EXPECT_EQ(label->getContentSize(), Size(6, 18));

    label->setOpacity(77);
    // The parent passes full opacity, so the label's own 77 reaches the drawer unchanged.
    label->visit(renderer, AffineTransform::identity(), 255);
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(seenOpacity, 77);
    label->setVisible(false);
    label->visit(renderer, AffineTransform::identity(), 255);
    EXPECT_EQ(draws, 1);
}

} // namespace
