// The dialogs' scene files as their code binds them: every member, tag and handler in its place on
// the board, nothing on top of anything else, and every one of the five languages' texts fitting
// where the files lay it out, in every dialog of the game.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Classes/core/GameConfig.h"
#include "GameFixture.h"
#include "dialog_catalogue.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/base/Value.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/BaseNodeLoaders.h"
#include "engine/scenefile/NodeLoaderLibrary.h"
#include "engine/scenefile/SceneBinding.h"
#include "engine/text/TextModule.h"
#include "foundation/Dialog.h"
#include "foundation/SceneFileUtils.h"
#include "foundation/StringResource.h"

namespace {

// Takes every member and answers every selector with a handler that records its name, so a press
// tells which handler a button is wired to.
class Bindings : public engine::MemberVariableAssigner, public engine::SelectorResolver {
public:
    // One node is kept per name, so a second node bound under the same name replaces the first.
    bool onAssignMember(engine::Ref*, const char* name, engine::Node* node) override
    {
        members[name] = node;
        return true;
    }
    // Menu items get an empty handler, so only control buttons show up in `pressed`.
    engine::MenuHandler onResolveMenuItemSelector(engine::Ref*, const char*) override { return {}; }
    engine::ControlHandler onResolveControlSelector(engine::Ref*, const char* selector) override
    {
        // Copied into a string because the handler runs long after this call, when the selector's
        // characters may be gone.
        const std::string name = selector;
        // The handler holds `this`, so the bindings must stay alive and in place for as long as a
        // button of the opened file can be pressed.
        return [this, name](engine::Ref*, unsigned) { pressed.push_back(name); };
    }

    engine::ControlButton* button(const std::string& member) const
    {
        // Null stands for both an unknown name and a node that is not a control button, so callers
        // assert on the result before using it.
        const auto found = members.find(member);
        return found == members.end() ? nullptr : dynamic_cast<engine::ControlButton*>(found->second);
    }
    // The handler a tap on `button` reaches.
    std::string handlerOf(engine::ControlButton* button)
    {
        // Presses left from an earlier button would otherwise be counted with this one.
        pressed.clear();
        button->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
        // Exactly one recorded name counts as an answer. None gives "(0 handlers)" and two give
        // "(2 handlers)", which match no selector, so a failed comparison also prints the count.
        return pressed.size() == 1 ? pressed.front() : "(" + std::to_string(pressed.size()) + " handlers)";
    }

    // Plain pointers that do not keep the nodes alive. The tests read it with [], which gives null
    // for a name the file never bound, hence the null checks that follow each such read.
    std::map<std::string, engine::Node*> members;
    std::vector<std::string> pressed;
};

// A button's face is its picture less the rounded ends: a title stays this far from each end.
constexpr float kTitleRoomAtEachEnd = 9;

// Brings up the sheets, the plain layer loaders and the string table, then offers the measuring
// helpers the tests share. The tests open scene files directly, so what they measure is the file's
// own layout with no dialog class behind it.
class DialogLayoutTest : public gametest::GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        std::vector<std::string> paths(config::kResourceSearchPaths.begin(), config::kResourceSearchPaths.end());
        // The search paths come before the sheets, which are looked up by bare file name.
        engine::FileUtils::getInstance().setSearchPaths(paths);
        for (const char* sheet : {"general-sheet.plist", "level-sheet.plist"}) {
            ASSERT_TRUE(engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet)) << sheet;
        }
        // The dialogs' roots as plain layers: the bindings come to this test instead of the classes.
        engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::sharedLibrary();
        // Must be registered before a test opens either file, since the loader is picked by the
        // root's class name while the file is read.
        for (const char* dialog : {"PauseDialog", "InstructionDialog"}) library->registerNodeLoader(dialog, engine::LayerLoader::create());
        nembrisk::StringResource::sharedInstance()->init(LANGUAGE_CODES, LANGUAGE_FILES, "english");
        engine::text::install();
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the text module goes first, while the engine the
        // base fixture set up still stands.
        engine::text::uninstall();
        GameTest::TearDown();
    }

    engine::Node* open(const char* file, Bindings& bindings)
    {
        // The same object is passed twice, once to receive the members and once to resolve the
        // selectors.
        return nembrisk::SceneFileUtils::sharedUtils()->openNode(file, &bindings, &bindings, nullptr);
    }
    static std::string text(const char* key, const char* language)
    {
        const engine::String* found = nembrisk::StringResource::sharedInstance()->getString(key, language);
        // A missing key becomes "", which would fit anywhere, so tests that measure a text first
        // assert that it is not empty.
        return found ? found->getCString() : "";
    }
    // The width of one line of `title` in the button's own font.
    static float titleWidth(const engine::ControlButton* button, const std::string& title)
    {
        // The title label only lends its font name and size. The text is measured on a new label
        // without a box, so it stays on one line and the button is left unchanged.
        const engine::Label* font = button->getTitleLabel();
        engine::Label* line = engine::Label::create(title, font->getFontName(), font->getFontSize());
        return line->getContentSize().width;
    }
    // The height `text` takes when wrapped to the label's width, in the label's font.
    static float wrappedHeight(const engine::Label* label, const std::string& text)
    {
        // The width is fixed and the height is given as 0, so the block grows to as many lines as
        // the text needs, and the caller compares that with the height the file allows.
        engine::Label* block = engine::Label::create(text, label->getFontName(), label->getFontSize(), {label->getDimensions().width, 0},
                                                     label->getHorizontalAlignment());
        return block->getContentSize().height;
    }
    static engine::Rect inParent(const engine::Node* node) { return node->boundingBox(); }
    static bool overlap(const engine::Rect& a, const engine::Rect& b)
    {
        // The comparisons are strict, so boxes that only share an edge do not overlap: one from x
        // 0 to 10 and another starting at 10 are clear of each other.
        return a.origin.x < b.origin.x + b.size.width && b.origin.x < a.origin.x + a.size.width && a.origin.y < b.origin.y + b.size.height &&
               b.origin.y < a.origin.y + a.size.height;
    }
    // The parchment inside the board's frame, in the board's own units.
    static engine::Rect parchment(const engine::Node* board)
    {
        constexpr float kFrameAndShadow = 15;
        const engine::Size size = board->getContentSize();
        // The margins are uneven: 15 on the left, 19 on the right, 21 below and 15 above. A board
        // of 300 x 200 gives a sheet at (15, 21) sized 266 x 164, ending at x 281 and y 185.
        return {kFrameAndShadow, kFrameAndShadow + 6, size.width - 2 * kFrameAndShadow - 4, size.height - 2 * kFrameAndShadow - 6};
    }
    static bool inside(const engine::Rect& inner, const engine::Rect& outer)
    {
        // Touching the outer edge still counts as inside. There is no tolerance for rounding here,
        // unlike the check of the same name in DialogTextFit.
        return inner.origin.x >= outer.origin.x && inner.origin.y >= outer.origin.y &&
               inner.origin.x + inner.size.width <= outer.origin.x + outer.size.width &&
               inner.origin.y + inner.size.height <= outer.origin.y + outer.size.height;
    }
    // Finds the close button by what it does: each button directly on the board is tapped in turn
    // until one reports the close handler. The taps only record names, but they overwrite
    // `pressed`. Null when no button answers.
    static engine::ControlButton* closeButtonOf(engine::Node* board, Bindings& bindings)
    {
        for (engine::Node* child : board->getChildren()) {
            auto* button = dynamic_cast<engine::ControlButton*>(child);
            if (button && bindings.handlerOf(button) == "onCloseButtonClickListener:") return button;
        }
        return nullptr;
    }
};

// Member name and the selector it must reach. The comparison is exact, so the trailing colon is
// part of the name.
const std::pair<const char*, const char*> kPauseButtons[] = {
    {"soundBtn", "onSoundButtonClickListener:"},
    {"musicBtn", "onMusicButtonClickListener:"},
    {"languageBtn", "onLanguageButtonClickListener:"},
    {"instructionBtn", "onInstructionButtonClickListener:"},
    {"nextLevelBtn", "onNextLevelButtonClickListener:"},
    {"exitLevelBtn", "onExitLevelButtonClickListener:"},
};

TEST_F(DialogLayoutTest, ThePauseDialogWiresEveryButtonToItsHandlerSideBySideOnTheBoard)
{
    Bindings bindings;
    engine::Node* dialog = open("PauseDialog", bindings);
    ASSERT_NE(dialog, nullptr);
    engine::Node* board = bindings.members["dialogNode"];
    ASSERT_NE(board, nullptr) << "the board is the member the slide moves";
    // The board has to hang directly under the dialog's root, so its position is in the root's
    // units.
    EXPECT_EQ(board->getParent(), dialog);

    // Each button is compared with those placed before it, so every pair is checked once: 15 pairs
    // for the six buttons.
    std::vector<std::pair<std::string, engine::Rect>> placed;
    for (const auto& [member, handler] : kPauseButtons) {
        SCOPED_TRACE(member);
        engine::ControlButton* button = bindings.button(member);
        ASSERT_NE(button, nullptr) << "a control button";
        // The overlap and parchment checks below rely on this: a bounding box is in the parent's
        // units, and these are the board's only when the board is the parent.
        EXPECT_EQ(button->getParent(), board);
        EXPECT_EQ(bindings.handlerOf(button), handler);
        const engine::Rect box = inParent(button);
        EXPECT_TRUE(inside(box, parchment(board))) << "on the parchment";
        for (const auto& [other, otherBox] : placed) EXPECT_FALSE(overlap(box, otherBox)) << "clear of " << other;
        placed.emplace_back(member, box);
    }
    EXPECT_NE(closeButtonOf(board, bindings), nullptr) << "a close button on the board";

    // Until the goal is reached the code disables next level: it shows a greyed picture then.
    engine::ControlButton* next = bindings.button("nextLevelBtn");
    ASSERT_NE(next, nullptr);
    engine::SpriteFrame* disabled = next->getBackgroundSpriteFrameForState(engine::kControlStateDisabled);
    EXPECT_NE(disabled, nullptr);
    // A disabled picture that is the same frame as the normal one would pass the null check and
    // still leave the button looking live.
    EXPECT_NE(disabled, next->getBackgroundSpriteFrameForState(engine::kControlStateNormal));
}

TEST_F(DialogLayoutTest, TheInstructionPagesHoldTheirTextsAndPicturesInTheBoardsUnits)
{
    Bindings bindings;
    ASSERT_NE(open("InstructionDialog", bindings), nullptr);
    engine::Node* board = bindings.members["dialogNode"];
    ASSERT_NE(board, nullptr);
    engine::ControlButton* next = bindings.button("nextBtn");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(bindings.handlerOf(next), "onNextButtonClickListener:");
    EXPECT_NE(closeButtonOf(board, bindings), nullptr);
    engine::Node* first = board->getChildByTag(23);
    ASSERT_NE(first, nullptr) << "the first page";
    // With the page at the board's origin, the boxes of its children can be compared with the
    // parchment and the next button without conversion.
    EXPECT_EQ(first->getPosition(), engine::Vec2(0, 0));

    // Each page as the code shows it: at (0, 0) on the board, in place of the one before.
    auto& frames = engine::SpriteFrameCache::getInstance();
    // For each page, the frames it must show and whether it carries a second label, the one tagged
    // 21.
    const struct {
        const char* file;
        std::vector<const char*> pictures;
        bool extraLabel;
    } pages[] = {
        {"InstructionDialog", {"instruction-shoot.png"}, false},
        {"Instruction2", {"instruction-dynamite.png"}, false},
        {"Instruction3", {"gold-0-0.png", "diamond-0.png", "stone-0.png", "treasure-bag.png", "mouse-0.png", "tnt.png", "skull.png", "bone-2.png"}, true},
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(page.file);
        engine::Node* node = first;
        // The first page is already on the board as part of the dialog's file. The other two are
        // files of their own, opened without bindings and swapped in.
        if (std::string(page.file) != "InstructionDialog") {
            node = nembrisk::SceneFileUtils::sharedUtils()->openNode(page.file);
            ASSERT_NE(node, nullptr);
            // The old page goes before the new one takes tag 23, so the tag names a single page
            // and the next turn removes the right one. `first` is off the board from here on and
            // is not used again.
            board->removeChildByTag(23);
            board->addChild(node, 1, 23);
        }
        ASSERT_NE(dynamic_cast<engine::Label*>(node->getChildByTag(24)), nullptr) << "the instruction text";
        // Checked both ways: the label must be there on the third page and must be absent on the
        // first two.
        EXPECT_EQ(dynamic_cast<engine::Label*>(node->getChildByTag(21)) != nullptr, page.extraLabel) << "the bag's label";

        for (const char* picture : page.pictures) {
            // The frame has to exist in a loaded sheet before the sprites can be compared with it.
            // A null here means the sheet lacks the picture, not that the page does.
            const engine::SpriteFrame* frame = frames.spriteFrameByName(picture);
            ASSERT_NE(frame, nullptr) << picture;
            bool shown = false;
            for (const engine::Node* child : node->getChildren()) {
                const auto* sprite = dynamic_cast<const engine::Sprite*>(child);
                // One matching sprite is enough; its place among the children does not matter.
                shown = shown || (sprite && sprite->isFrameDisplayed(frame));
            }
            EXPECT_TRUE(shown) << picture << " on the page";
        }
        // Every picture and text of the page on the parchment, clear of the others and of the
        // dialog's next button.
        std::vector<std::pair<std::string, engine::Rect>> placed{{"the next button", inParent(next)}};
        // `placed` starts with the next button, which belongs to the board and not to the page, so
        // each child is held clear of it as well as of the children before it.
        for (const engine::Node* child : node->getChildren()) {
            const auto* label = dynamic_cast<const engine::Label*>(child);
            // Names the node in failure messages. A picture takes the number of boxes placed so
            // far, so the count includes texts: a picture after one text is "picture 2".
            const std::string what = label ? "text \"" + label->getString().substr(0, 12) + "\"" : "picture " + std::to_string(placed.size());
            const engine::Rect box = inParent(child);
            EXPECT_TRUE(inside(box, parchment(board))) << what << " on the parchment";
            for (const auto& [other, otherBox] : placed) EXPECT_FALSE(overlap(box, otherBox)) << what << " clear of " << other;
            placed.emplace_back(what, box);
        }
    }
}

TEST_F(DialogLayoutTest, EveryLanguagesTextsFitWhereTheFilesLayThemOut)
{
    // Two sets of bindings, because both files bind a "dialogNode" and the second would replace
    // the first.
    Bindings pauseBindings, instructionBindings;
    ASSERT_NE(open("PauseDialog", pauseBindings), nullptr);
    ASSERT_NE(open("InstructionDialog", instructionBindings), nullptr);
    engine::Node* pages[] = {instructionBindings.members["dialogNode"]->getChildByTag(23),
                             nembrisk::SceneFileUtils::sharedUtils()->openNode("Instruction2"),
                             nembrisk::SceneFileUtils::sharedUtils()->openNode("Instruction3")};
    for (engine::Node* page : pages) ASSERT_NE(page, nullptr);
    // Which label, by page and tag, shows which string. The page is held by pointer, so the three
    // pages need not be on one board.
    const struct {
        engine::Node* page;
        int tag;
        const char* key;
    } texts[] = {
        {pages[0], 24, "tap_below_to_shoot_the_claw"},
        {pages[1], 24, "tap_dynamite_area_to_throw"},
        {pages[2], 24, "value_of_objects"},
        {pages[2], 21, "dynamite_or_strength"},
    };
    // The next button appears twice since it must have room for both "next" and "ok".
    const std::pair<engine::ControlButton*, const char*> titles[] = {
        {pauseBindings.button("instructionBtn"), "instruction"},
        {pauseBindings.button("nextLevelBtn"), "next_level"},
        {pauseBindings.button("exitLevelBtn"), "exit_level"},
        {instructionBindings.button("nextBtn"), "next"},
        {instructionBindings.button("nextBtn"), "ok"},
    };

    // The list of codes ends with a null pointer, which stops the loop.
    for (int i = 0; LANGUAGE_CODES[i]; ++i) {
        const char* language = LANGUAGE_CODES[i];
        SCOPED_TRACE(language);
        // Set before anything is measured, because the face and the line breaks follow the current
        // language.
        nembrisk::StringResource::sharedInstance()->setDefaultLanguageCode(language);
        for (const auto& [button, key] : titles) {
            ASSERT_NE(button, nullptr) << key;
            const std::string title = text(key, language);
            ASSERT_FALSE(title.empty()) << key;
            // Nine units are kept at each end, so a button 100 wide leaves 82 for its title.
            EXPECT_LE(titleWidth(button, title), button->getContentSize().width - 2 * kTitleRoomAtEachEnd) << key << ": " << title;
        }
        for (const auto& entry : texts) {
            const auto* label = dynamic_cast<const engine::Label*>(entry.page->getChildByTag(entry.tag));
            ASSERT_NE(label, nullptr) << entry.key;
            const std::string words = text(entry.key, language);
            ASSERT_FALSE(words.empty()) << entry.key;
            // Only the height is compared: the words are wrapped to the label's own width, so a
            // text that is too long shows as extra lines.
            EXPECT_LE(wrappedHeight(label, words), label->getDimensions().height) << entry.key << " needs more lines than it has: " << words;
        }
    }
}

// ---- every dialog of the game, in every language -------------------------------------------

// Every text of a dialog in one language, where the file lays it out and the code fills it in.
class DialogTextFit {
public:
    // The board is borrowed and must outlive this object. `where` names the dialog and language at
    // the head of each failure message.
    DialogTextFit(engine::Node* board, std::string where) : board_(board), where_(std::move(where)) {}

    // Checks every label and button title below `node` (the board, the instruction page).
    void check(engine::Node* node)
    {
        // The walk uses a copy of the list, which checkLabel also takes as the label's siblings.
        std::vector<engine::Node*> children(node->getChildren().begin(), node->getChildren().end());
        for (engine::Node* child : children) {
            // Buttons and labels are tested first and not entered. Sprites are passed over along
            // with their children, and whatever remains is treated as a container and walked in
            // turn.
            if (auto* button = dynamic_cast<engine::ControlButton*>(child)) {
                checkButton(button, button->getTitleForState(engine::kControlStateNormal));
            } else if (auto* label = dynamic_cast<engine::Label*>(child)) {
                checkLabel(label, children);
            } else if (!dynamic_cast<engine::Sprite*>(child)) {
                check(child);  // a page or a menu: its own children sit in the board's units
            }
        }
    }

    // Also called by the test for titles the button shows at other times, so the title is a
    // parameter and not read from the button.
    void checkButton(engine::ControlButton* button, const std::string& title)
    {
        if (title.empty()) return;  // a picture button
        const engine::Label* font = button->getTitleLabel();
        engine::Label* line = engine::Label::create(title, font->getFontName(), font->getFontSize());
        const engine::Size face = button->getContentSize();
        EXPECT_LE(line->getContentSize().width, face.width - 2 * kTitleRoomAtEachEnd)
            << where_ << ": the title \"" << title << "\" runs past the ends of its button";
        EXPECT_LE(line->getContentSize().height, face.height - kTitleRoomAboveAndBelow)
            << where_ << ": the title \"" << title << "\" is taller than its button's face";
        EXPECT_GE(font->getFontSize(), kLegibleTitleSize) << where_ << ": \"" << title << "\" too small to read";
        // As the game sets it: in its frame clear of the button's ends, shrunk if it must be, and
        // still legible.
        nembrisk::setButtonTitle(button, title.c_str());
        // The size really drawn, which is smaller than the font's own size when the title had to
        // shrink.
        const float drawn = engine::text::drawnFontSize(*button->getTitleLabel());
        EXPECT_GE(drawn, kLegibleTitleSize) << where_ << ": \"" << title << "\" shrinks too small to read";
        engine::Label* drawnLine = engine::Label::create(title, font->getFontName(), drawn);
        EXPECT_LE(drawnLine->getContentSize().width, face.width - 2 * nembrisk::kButtonTitleInset)
            << where_ << ": the title \"" << title << "\" comes nearer the ends of its button than " << nembrisk::kButtonTitleInset
            << " (drawn at " << drawn << ", " << drawnLine->getContentSize().width << " of " << face.width << ")";
        // The bounding box is in the board's units only for a button directly on the board, so
        // buttons deeper down skip this. The close button is let off because it sits at the
        // board's corner.
        if (button->getParent() == board_ && !isCloseButton(button)) {
            EXPECT_TRUE(onParchment(button->boundingBox())) << where_ << ": the button \"" << title << "\" off the parchment";
        }
    }

private:
    // A button's face is its picture less the rounded ends and the lip below.
    static constexpr float kTitleRoomAboveAndBelow = 8;
    // Lower bounds that still pass: a title at exactly 14 is accepted, and so is a text at exactly
    // 11.
    static constexpr float kLegibleTitleSize = 14;
    static constexpr float kLegibleTextSize = 11;

    void checkLabel(engine::Label* label, const std::vector<engine::Node*>& siblings)
    {
        const std::string& words = label->getString();
        // An empty label draws nothing, so neither its size nor its place is checked.
        if (words.empty()) return;
        const std::string what = where_ + ": \"" + words + "\"";
        EXPECT_GE(label->getFontSize(), kLegibleTextSize) << what << " too small to read";
        const engine::Size box = label->getDimensions();
        // A width of 0 means the label has no box to wrap in. The checks on lines are then
        // dropped, and those on its place still run.
        if (box.width > 0) {
            engine::Label* block = engine::Label::create(words, label->getFontName(), label->getFontSize(), {box.width, 0},
                                                         label->getHorizontalAlignment());
            EXPECT_LE(block->getContentSize().height, box.height) << what << " needs more lines than its box holds";
            // A text written in lines keeps them: none of its lines wraps in the box.
            if (words.find('\n') != std::string::npos) {
                std::size_t begin = 0;
                while (begin <= words.size()) {
                    // For "ab\ncd", 5 long, the first turn takes 0 to 2 and moves on to 3. The
                    // second finds no break, takes 3 to 5, and moves to 6, which ends the loop.
                    // Without the min, the missing break would be npos, and adding 1 would wrap to
                    // 0 and start over without end.
                    const std::size_t end = std::min(words.find('\n', begin), words.size());
                    const std::string line = words.substr(begin, end - begin);
                    engine::Label* one = engine::Label::create(line, label->getFontName(), label->getFontSize());
                    EXPECT_LE(one->getContentSize().width, box.width) << what << ": the line \"" << line << "\" wraps in its box";
                    begin = end + 1;
                }
            }
        }
        const engine::Rect area = inBoard(label);
        EXPECT_TRUE(onParchment(area)) << what << " off the parchment";
        // A text over a plate stays inside the plate; clear of every button.
        for (engine::Node* other : siblings) {
            // The siblings include the label itself, which would always overlap its own box.
            if (other == label) continue;
            const engine::Rect otherArea = inBoard(other);
            // A text may miss a picture or lie wholly within it, as on a plate. Only crossing its
            // edge fails.
            if (dynamic_cast<engine::Sprite*>(other) && overlap(area, otherArea)) {
                EXPECT_TRUE(inside(area, otherArea)) << what << " half over a picture";
            }
            // Unlike pictures, buttons and other labels allow no overlap at all, not even a text
            // lying fully inside.
            if (dynamic_cast<engine::ControlButton*>(other) || dynamic_cast<engine::Label*>(other)) {
                EXPECT_FALSE(overlap(area, otherArea)) << what << " over another text or button";
            }
        }
    }

    // A node's box in the board's units (a page at (0, 0) shares them).
    engine::Rect inBoard(const engine::Node* node) const
    {
        engine::Rect box = node->boundingBox();
        // Adds the position of each parent below the board: a box at x 10 on a page at x 5 lands
        // at 15. Only positions are added, so it holds for parents that are neither scaled nor
        // turned. A direct child of the board is returned as it is.
        for (const engine::Node* up = node->getParent(); up && up != board_; up = up->getParent()) {
            box.origin.x += up->getPositionX();
            box.origin.y += up->getPositionY();
        }
        return box;
    }
    bool onParchment(const engine::Rect& box) const
    {
        constexpr float kFrameAndShadow = 15;
        const engine::Size size = board_->getContentSize();
        // The same sheet as DialogLayoutTest::parchment works out, so a change to the frame's
        // margins has to be made in both.
        const engine::Rect sheet{kFrameAndShadow, kFrameAndShadow + 6, size.width - 2 * kFrameAndShadow - 4, size.height - 2 * kFrameAndShadow - 6};
        return inside(box, sheet);
    }
    static bool overlap(const engine::Rect& a, const engine::Rect& b)
    {
        return a.origin.x < b.origin.x + b.size.width && b.origin.x < a.origin.x + a.size.width && a.origin.y < b.origin.y + b.size.height &&
               b.origin.y < a.origin.y + a.size.height;
    }
    static bool inside(const engine::Rect& inner, const engine::Rect& outer)
    {
        // Allows a hundredth of a unit on each side, so rounding in the sums does not fail a box
        // that lies exactly on the edge.
        return inner.origin.x >= outer.origin.x - 0.01f && inner.origin.y >= outer.origin.y - 0.01f &&
               inner.origin.x + inner.size.width <= outer.origin.x + outer.size.width + 0.01f &&
               inner.origin.y + inner.size.height <= outer.origin.y + outer.size.height + 0.01f;
    }
    bool isCloseButton(engine::ControlButton* button) const
    {
        const engine::Size size = board_->getContentSize();
        // Told by its place, with no tap needed: its position is within 20 units of both the right
        // and the top edge, or beyond them. On a board of 300 x 200 that is past x 280 and y 180.
        return button->getPositionX() > size.width - 20 && button->getPositionY() > size.height - 20;
    }

    engine::Node* board_;
    std::string where_;
};

TEST_F(DialogLayoutTest, EveryDialogOfTheGameHoldsEveryLanguagesTextsInsideItsBoardAndButtons)
{
    // Comes after the fixture's SetUp, which has already brought up the engine it needs, and
    // before the first dialog is opened.
    dialogtest::prepareCatalogue();
    for (const dialogtest::CatalogueEntry& entry : dialogtest::dialogCatalogue()) {
        for (int i = 0; LANGUAGE_CODES[i]; ++i) {
            const std::string language = LANGUAGE_CODES[i];
            const std::string where = entry.name + " in " + language;
            // New for each dialog and language, so a lookup cannot return a node from the dialog
            // shown before.
            dialogtest::CatalogueBindings bindings;
            dialogtest::ShownDialog shown = dialogtest::showDialog(entry, bindings, language);
            ASSERT_NE(shown.root, nullptr) << where;
            ASSERT_NE(shown.board, nullptr) << where << ": a \"dialogNode\" board";
            DialogTextFit fit(shown.board, where);
            // The walk comes before the other titles, because checkButton leaves its title on the
            // button and the walk has to see the ones the dialog opened with.
            fit.check(shown.board);
            for (const auto& [member, keys] : entry.otherTitles) {
                engine::ControlButton* button = bindings.button(member);
                ASSERT_NE(button, nullptr) << where << ": " << member;
                for (const char* key : keys) {
                    // checkButton returns at once on an empty title, so without this a missing
                    // string would pass unnoticed.
                    ASSERT_FALSE(text(key, language.c_str()).empty()) << where << ": " << key;
                    fit.checkButton(button, text(key, language.c_str()));
                }
            }
        }
    }
}

// ---- the shop's sign and bubble and the level's titles, in every language --------------------

// The texts laid out as the game lays them out in `language`: its face, its line breaks.
class LanguageTextFit {
public:
    // The object holds nothing; making it switches the language for the whole string table. The
    // switch outlasts the object, so each turn of a loop makes its own before measuring.
    explicit LanguageTextFit(const char* language) { nembrisk::StringResource::sharedInstance()->setDefaultLanguageCode(language); }
    // The size `label` draws `text` at (its own, or less where its frame made it shrink).
    static float drawnSize(engine::Label* label, const std::string& text)
    {
        // The text stays on the label after the call, so the label's content is whatever was
        // measured last.
        label->setString(text);
        return engine::text::drawnFontSize(*label);
    }
    static float lineWidth(const std::string& text, const std::string& font, float size)
    {
        // Measured on a label without a box, so the line neither wraps nor shrinks and the width
        // is the text's full width at `size`.
        return engine::Label::create(text, font, size)->getContentSize().width;
    }
};

// The sign's picture ("next-level-btn-0.png", 124 units wide): a nail near each end, their outer
// edges 10.4 units in from the left and 18.9 from the right (where the board comes to its point).
constexpr float kSignWidth = 124, kSignNailsLeft = 10.4f, kSignNailsRight = 18.9f;
// The bubble's body ("speech-bubble.png", 226 units wide): 206 x 92 about the picture's centre,
// its inner border 4 units in, its corners rounded 14.
constexpr float kBubbleBodyWidth = 206, kBubbleBodyHeight = 92;
// Texts keep this clear of the nails, of the bubble's border and of the screen's sides.
constexpr float kSignMargin = 2, kBubbleMargin = 8, kTitleScreenMargin = 24;

TEST_F(DialogLayoutTest, TheShopsSignAndBubbleHoldEveryLanguagesTextsWithAMargin)
{
    // Loaded here and not in SetUp, since only this test needs the shop's pictures. It has to
    // precede opening the scene that uses them.
    ASSERT_TRUE(engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("shop-sheet.plist"));
    engine::NodeLoaderLibrary::sharedLibrary()->registerNodeLoader("ShopScene", engine::LayerLoader::create());
    Bindings bindings;
    ASSERT_NE(open("ShopScene", bindings), nullptr);
    engine::ControlButton* sign = bindings.button("nextLevelBtn");
    // A name the file does not bind gives null, and the cast passes null on, so the checks below
    // catch both a missing node and one of the wrong type.
    auto* caption = dynamic_cast<engine::Label*>(bindings.members["nextLevelLabel"]);
    auto* speech = dynamic_cast<engine::Label*>(bindings.members["descriptionLabel"]);
    ASSERT_NE(sign, nullptr);
    ASSERT_NE(caption, nullptr);
    ASSERT_NE(speech, nullptr);
    const engine::Sprite* bubble = nullptr;
    // The bubble is found by the picture it shows, among the nodes that share the words' parent,
    // so its position and the words' box are in the same units.
    for (engine::Node* child : speech->getParent()->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (sprite && sprite->isFrameDisplayed(engine::SpriteFrameCache::getInstance().spriteFrameByName("speech-bubble.png"))) bubble = sprite;
    }
    ASSERT_NE(bubble, nullptr) << "the speech bubble";

    // The frames themselves: the caption's between the nails, the words' inside the bubble's border.
    ASSERT_TRUE(caption->isSingleLine()) << "the caption shrinks rather than wraps";
    // Without a width of its own the caption would have no frame to shrink in, and the comparisons
    // with the nails would say nothing about the text.
    ASSERT_GT(caption->getDimensions().width, 0);
    // The nail offsets belong to a picture of this width, so they hold only while the sign keeps
    // it.
    ASSERT_FLOAT_EQ(sign->getContentSize().width, kSignWidth);
    // With the margin of 2 added, the caption must start 12.4 units in from the left and end 20.9
    // before the right, which leaves 90.7 of the sign's 124.
    const engine::Rect captionBox = caption->boundingBox(), signBox = sign->boundingBox();
    EXPECT_GE(captionBox.getMinX(), signBox.getMinX() + kSignNailsLeft + kSignMargin) << "clear of the left nails";
    EXPECT_LE(captionBox.getMaxX(), signBox.getMaxX() - kSignNailsRight - kSignMargin) << "clear of the right nails";
    const engine::Rect speechBox = speech->boundingBox();
    const engine::Vec2 middle = bubble->getPosition();
    // The frame may be at most 190 wide and 76 high. Together with the centring checked below,
    // that gives the full margin of 8 on each side.
    EXPECT_LE(speechBox.size.width, kBubbleBodyWidth - 2 * kBubbleMargin);
    EXPECT_LE(speechBox.size.height, kBubbleBodyHeight - 2 * kBubbleMargin);
    EXPECT_NEAR(speechBox.getMidX(), middle.x, 0.01f);
    EXPECT_NEAR(speechBox.getMidY(), middle.y, 0.01f);

    const char* const speechKeys[] = {"seller_talk", "dynamite_desc", "strength_desc", "lucky_clover_desc", "rock_desc", "diamond_polish_desc"};
    for (int i = 0; LANGUAGE_CODES[i]; ++i) {
        const char* language = LANGUAGE_CODES[i];
        SCOPED_TRACE(language);
        const LanguageTextFit fit(language);
        const std::string next = text("next_level", language);
        // Sets the caption to this language's text first, then reads the size it shrank to. The
        // width below is measured at that size, not at the font's own.
        const float size = LanguageTextFit::drawnSize(caption, next);
        EXPECT_GE(size, 14) << "the sign's \"" << next << "\" legible";
        EXPECT_LE(LanguageTextFit::lineWidth(next, caption->getFontName(), size), caption->getDimensions().width)
            << "the sign's \"" << next << "\" between its nails";
        for (const char* key : speechKeys) {
            const std::string words = text(key, language);
            // Equal sizes mean the bubble's words were not shrunk at all. The sign's caption may
            // shrink, but only down to 14.
            EXPECT_FLOAT_EQ(LanguageTextFit::drawnSize(speech, words), speech->getFontSize())
                << key << ": \"" << words << "\" fits the bubble at its size";
        }
    }
}

TEST_F(DialogLayoutTest, TheLevelsTitlesFitTheNarrowestScreenWithAMarginInEveryLanguage)
{
    // 4:3, the narrowest window: 320 units high, so 426.7 wide.
    constexpr float kNarrowestWidth = 320.0f * 4 / 3;
    constexpr float kTitleSize = 30, kLineSize = 24;
    const struct {
        const char* key;
        // Joined straight onto the text, so it brings its own leading space. The numbers stand for
        // wide read-outs, such as "$99999" after the goal.
        const char* after;   // what the game writes after the text
        float size;
    } titles[] = {
        {"level", " 999", kTitleSize},           {"the_goal_is", " $99999", kTitleSize}, {"level_completed", "", kTitleSize},
        {"money_earned", " $99999", kLineSize},  {"game_over", "", kTitleSize},          {"total_money_earned", " $999999", kLineSize},
        {"new_high_score", "", kLineSize},       {"game_saved_at", "", kLineSize},       {"this_level_beginning_moment", "", kLineSize},
    };
    for (int i = 0; LANGUAGE_CODES[i]; ++i) {
        const char* language = LANGUAGE_CODES[i];
        SCOPED_TRACE(language);
        const LanguageTextFit fit(language);
        for (const auto& title : titles) {
            // A text and its read-out are measured as one line, since they share the screen's
            // width.
            const std::string shown = text(title.key, language) + title.after;
            // The room is 426.7 less 24 at each side, about 378.7 units. The line is measured at
            // its full size, so a title that is too long fails here and is not shrunk to fit.
            EXPECT_LE(LanguageTextFit::lineWidth(shown, "font/Marker Felt.ttf", title.size), kNarrowestWidth - 2 * kTitleScreenMargin)
                << title.key << ": \"" << shown << "\"";
        }
    }
}

} // namespace
