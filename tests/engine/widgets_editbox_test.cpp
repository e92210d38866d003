// Edit boxes: the character limit, the placeholder, and a tap's round trip through the input
// provider to the delegate.
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/EditBox.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class JournalDelegate : public EditBoxDelegate {
public:
    void editBoxEditingDidBegin(EditBox*) override { calls.push_back("begin"); }
    void editBoxEditingDidEnd(EditBox*) override { calls.push_back("end"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { calls.push_back("changed " + text); }
    void editBoxReturn(EditBox*) override { calls.push_back("return"); }
    std::vector<std::string> calls;
};

class EditBoxTest : public enginetest::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        previousProvider_ = EditBox::setInputProvider({});
    }
    void TearDown() override
    {
        EditBox::setInputProvider(std::move(previousProvider_));
        EngineTest::TearDown();
    }

private:
    EditBox::InputProvider previousProvider_;
};

TEST_F(EditBoxTest, MaxLengthCutsWholeCharactersNotBytes)
{
    struct Case {
        const char* name;
        int maxLength;
        std::string typed;
        std::string kept;
    };
    const Case cases[] = {
        {"ascii", 4, "Miner", "Mine"},
        // "Nguyễn": ễ is three bytes; five characters end right after it.
        {"vietnamese", 5, "Nguy\xE1\xBB\x85n", "Nguy\xE1\xBB\x85"},
        // Thai, three bytes a character: two characters are six bytes.
        {"thai", 2, "\xE0\xB8\x97\xE0\xB8\xAD\xE0\xB8\x87", "\xE0\xB8\x97\xE0\xB8\xAD"},
        {"short enough", 10, "Ng\xC6\xB0\xE1\xBB\x9Di", "Ng\xC6\xB0\xE1\xBB\x9Di"},
        {"no limit", 0, "a long player name", "a long player name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditBox* box = EditBox::create({120, 20});
        box->setMaxLength(c.maxLength);
        box->setText(c.typed);
        EXPECT_EQ(box->getText(), c.kept);
    }

    // Lowering the limit cuts the text already there.
    EditBox* box = EditBox::create({120, 20});
    box->setText("\xC3\x87\xC3\xB6k g\xC3\xBCzel");  // "Çök güzel"
    box->setMaxLength(2);
    EXPECT_EQ(box->getText(), "\xC3\x87\xC3\xB6");
}

TEST_F(EditBoxTest, ATapAsksTheProviderAndItsAnswerReachesTheDelegateInOrder)
{
    Scene* scene = runScene(Scene::create());
    EditBox* box = EditBox::create({120, 20});
    box->setPosition(200, 100);
    box->setPlaceHolder("Your name");
    box->setMaxLength(6);
    JournalDelegate delegate;
    box->setDelegate(&delegate);
    scene->addChild(box);
    EXPECT_EQ(box->getLabel()->getString(), "Your name");

    std::vector<EditBox*> asked;
    EditBox::setInputProvider([&](EditBox& editing) { asked.push_back(&editing); });
    tap({250, 105});
    step();
    ASSERT_EQ(asked, std::vector<EditBox*>{box});
    EXPECT_TRUE(box->isEditing());
    EXPECT_EQ(delegate.calls, std::vector<std::string>{"begin"});

    // The host answers later, with more than the box takes.
    const std::string answer = "Ti\xE1\xBA\xBFn Minh";  // "Tiến Minh"
    box->finishEditing(&answer);
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(box->getText(), "Ti\xE1\xBA\xBFn M");
    EXPECT_EQ(box->getLabel()->getString(), box->getText());
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"begin", "changed Ti\xE1\xBA\xBFn M", "end", "return"}));

    // A late second answer is ignored; a tap beside the box asks nothing.
    box->finishEditing(&answer);
    tap({100, 105});
    step();
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(delegate.calls.size(), 4u);
}

TEST_F(EditBoxTest, WithoutAProviderEditingEndsAtOnceWithOneLogLine)
{
    EditBox* box = EditBox::create({120, 20});
    box->setText("Ann");
    JournalDelegate delegate;
    box->setDelegate(&delegate);
    box->beginEditing();
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(box->getText(), "Ann");
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"begin", "end", "return"}));
    EXPECT_EQ(countLogged("no text input provider"), 1u);
}

} // namespace
