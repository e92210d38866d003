/*
 * Opens the game's dialogs from their scene files and fills in their texts in a chosen language,
 * without the game's own dialog classes. prepareCatalogue has to run first: it sets up the search
 * paths, sheets, loaders and strings that showDialog relies on. showDialog opens an entry's file
 * with the caller's bindings, which gather the named nodes and give each button a handler that
 * only records its name. The entry's fill function then finds the nodes by those names and sets
 * their texts. The list of entries is built once and shared, while the state of a shown dialog
 * stays with the caller.
 */
#include "dialog_catalogue.h"

#include <cstdio>
#include <string>

#include "Classes/core/GameConfig.h"
#include "Classes/core/GameVersion.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/base/Value.h"
#include "engine/platform/FileUtils.h"
#include "engine/scenefile/BaseNodeLoaders.h"
#include "engine/scenefile/NodeLoaderLibrary.h"
#include "foundation/Dialog.h"
#include "foundation/SceneFileUtils.h"
#include "foundation/StringResource.h"

namespace dialogtest {

// Accepts any name, and a later node of the same name replaces the earlier one. Nothing here
// empties the map, so bindings used for a second dialog still hold the names of the first.
bool CatalogueBindings::onAssignMember(engine::Ref*, const char* name, engine::Node* node)
{
    members[name] = node;
    return true;
}

// The handler does none of the game's work, it notes the name in `pressed`. It keeps a pointer to
// these bindings, so they must still exist whenever an item is pressed.
engine::MenuHandler CatalogueBindings::onResolveMenuItemSelector(engine::Ref*, const char* selector)
{
    // A copy, as the handler may run long after the caller's text is gone.
    const std::string name = selector;
    return [this, name](engine::Ref*) { pressed.push_back(name); };
}

// Works as the menu handler does and writes to the same list; the event number is ignored.
engine::ControlHandler CatalogueBindings::onResolveControlSelector(engine::Ref*, const char* selector)
{
    const std::string name = selector;
    return [this, name](engine::Ref*, unsigned) { pressed.push_back(name); };
}

// Gives null for a name the dialog did not assign.
engine::Node* CatalogueBindings::member(const std::string& name) const
{
    const auto found = members.find(name);
    return found == members.end() ? nullptr : found->second;
}

// Null both when the name is unknown and when the node is of another type; the same holds for
// button().
engine::Label* CatalogueBindings::label(const std::string& name) const { return dynamic_cast<engine::Label*>(member(name)); }

engine::ControlButton* CatalogueBindings::button(const std::string& name) const { return dynamic_cast<engine::ControlButton*>(member(name)); }

// Finds the handler's name by really sending the button a touch-up. Earlier presses are cleared
// first, and the result is empty unless exactly one handler ran, so a button wired to none or to
// two gives "". The button must not be null.
std::string CatalogueBindings::handlerOf(engine::ControlButton* button)
{
    pressed.clear();
    button->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    return pressed.size() == 1 ? pressed.front() : "";
}

// A key without a text gives an empty string, so a gap in a language shows as an empty label.
std::string textOf(const char* key, const std::string& language)
{
    const engine::String* found = nembrisk::StringResource::sharedInstance()->getString(key, language);
    return found ? found->getCString() : "";
}

namespace {

// Root names that need a loader before a dialog can be opened; prepareCatalogue registers each of
// them.
const char* const kDialogRoots[] = {"PopupDialog", "QuestionDialog", "PauseDialog", "InstructionDialog", "LanguageDialog",
                                    "OptionDialog", "AboutDialog", "ResumeSavedGameDialog"};

// A label the dialog does not have is passed over without a word.
void setLabel(CatalogueBindings& bindings, const char* member, const std::string& text)
{
    if (engine::Label* label = bindings.label(member)) label->setString(text);
}

// As the code sets a title: for the normal and the highlighted state, in its frame.
void setTitle(engine::ControlButton* button, const std::string& title) { nembrisk::setButtonTitle(button, title.c_str()); }

void setTitle(CatalogueBindings& bindings, const char* member, const std::string& title) { setTitle(bindings.button(member), title); }

// The instruction dialog on page `index` (0 to 2): a later page replaces the first at (0, 0).
void fillInstructionPage(int index, CatalogueBindings& bindings, ShownDialog& shown, const std::string& language)
{
    // The first page has no file of its own here, since it is already on the board under tag 23
    // when the dialog opens.
    const char* const pageFiles[] = {nullptr, "Instruction2", "Instruction3"};
    const char* const textKeys[] = {"tap_below_to_shoot_the_claw", "tap_dynamite_area_to_throw", "value_of_objects"};
    // There is no board when the file assigned no "dialogNode".
    if (!shown.board) return;
    if (pageFiles[index]) {
        // Opened without bindings, so the page's nodes are found by tag and do not appear among
        // the members.
        engine::Node* page = nembrisk::SceneFileUtils::sharedUtils()->openNode(pageFiles[index]);
        if (!page) return;
        // The old page goes first: both use tag 23, and the search by tag below must find the new
        // one.
        shown.board->removeChildByTag(23);
        page->setPosition(0, 0);
        shown.board->addChild(page, 1, 23);
    }
    // Looked up again, so that the page from the file and a replaced one are filled by the same
    // code.
    engine::Node* page = shown.board->getChildByTag(23);
    if (!page) return;
    if (auto* text = dynamic_cast<engine::Label*>(page->getChildByTag(24))) text->setString(textOf(textKeys[index], language));
    // Only the last page has a second text, and its button says "ok" because no page follows.
    if (index == 2) {
        if (auto* extra = dynamic_cast<engine::Label*>(page->getChildByTag(21))) extra->setString(textOf("dynamite_or_strength", language));
        setTitle(bindings, "nextBtn", textOf("ok", language));
    } else {
        setTitle(bindings, "nextBtn", textOf("next", language));
    }
}

std::vector<CatalogueEntry> buildCatalogue()
{
    std::vector<CatalogueEntry> entries;
    // The maker's popup: the game shows none yet; the longest question stands in for its message.
    entries.push_back({"PopupDialog", "PopupDialog", [](CatalogueBindings& b, ShownDialog&, const std::string& language) {
                           setLabel(b, "popupLabel", textOf("back_to_menu_ques", language));
                           setTitle(b, "okButton", textOf("ok", language));
                       }});
    // The way-out question as the menu and as the shop ask it.
    for (const char* question : {"do_you_want_to_exit", "back_to_menu_ques"}) {
        // The lambda keeps the pointer itself, which stays good after the loop because it points
        // to a string literal.
        entries.push_back({std::string("QuestionDialog, ") + question, "QuestionDialog",
                           [question](CatalogueBindings& b, ShownDialog&, const std::string& language) {
                               setLabel(b, "questionLabel", textOf(question, language));
                               setTitle(b, "positiveButton", textOf("yes", language));
                               setTitle(b, "negativeButton", textOf("no", language));
                           }});
    }
    entries.push_back({"PauseDialog", "PauseDialog", [](CatalogueBindings& b, ShownDialog&, const std::string& language) {
                           setTitle(b, "nextLevelBtn", textOf("next_level", language));
                           setTitle(b, "instructionBtn", textOf("instruction", language));
                           setTitle(b, "exitLevelBtn", textOf("exit_level", language));
                       }});
    // The index counts from 0 and the title from 1, so index 2 is "InstructionDialog, page 3".
    for (int page = 0; page < 3; ++page) {
        entries.push_back({"InstructionDialog, page " + std::to_string(page + 1), "InstructionDialog",
                           [page](CatalogueBindings& b, ShownDialog& shown, const std::string& language) { fillInstructionPage(page, b, shown, language); }});
    }
    entries.push_back({"LanguageDialog", "LanguageDialog", [](CatalogueBindings& b, ShownDialog&, const std::string& language) {
                           setLabel(b, "chooseLanguageLabel", textOf("choose_language", language));
                       }});
    // The list at the end holds the text keys of the titles the background button can carry; the
    // fill function shows the first of them.
    entries.push_back({"OptionDialog", "OptionDialog",
                       [](CatalogueBindings& b, ShownDialog&, const std::string& language) {
                           setTitle(b, "instructionBtn", textOf("instruction", language));
                           setTitle(b, "aboutBtn", textOf("about", language));
                           setTitle(b, "backgroundBtn", textOf("automatic", language));
                       },
                       {{"backgroundBtn", {"automatic", "day", "night", "random"}}}});
    entries.push_back({"AboutDialog", "AboutDialog", [](CatalogueBindings& b, ShownDialog&, const std::string& language) {
                           setLabel(b, "gameNameLabel", textOf("game_name", language));
                           // The rights notice and the version are the same in every language, so
                           // they do not go through textOf.
                           setLabel(b, "copyrightLabel", kShownRightsNotice);
                           setLabel(b, "versionLabel", std::string("v") + config::kGameVersion);
                       }});
    entries.push_back({"ResumeSavedGameDialog", "ResumeSavedGameDialog", [](CatalogueBindings& b, ShownDialog&, const std::string& language) {
                           // Holds 63 characters and the end mark; snprintf cuts off anything
                           // longer. The buffer can be used again at once because setLabel takes
                           // its text as a string of its own.
                           char line[64];
                           std::snprintf(line, sizeof line, "%s %d", textOf("level", language).c_str(), kShownSavedLevel);
                           setLabel(b, "levelLabel", line);
                           std::snprintf(line, sizeof line, "$%d", kShownSavedMoney);
                           setLabel(b, "moneyLabel", line);
                           setLabel(b, "yourSavedGameIsLabel", textOf("your_saved_game_is", language));
                           setLabel(b, "questionLabel", textOf("resume_a_saved_game_ques", language));
                           setLabel(b, "cautionLabel", textOf("your_saved_game_caution", language));
                           setTitle(b, "resumeBtn", textOf("resume", language));
                           setTitle(b, "newGameBtn", textOf("new_game", language));
                       }});
    return entries;
}

} // namespace

const std::vector<CatalogueEntry>& dialogCatalogue()
{
    // Built at the first call and kept until the program ends, so references to entries stay
    // valid.
    static const std::vector<CatalogueEntry> entries = buildCatalogue();
    return entries;
}

void prepareCatalogue()
{
    std::vector<std::string> paths(config::kResourceSearchPaths.begin(), config::kResourceSearchPaths.end());
    engine::FileUtils::getInstance().setSearchPaths(paths);
    for (const char* sheet : {"general-sheet.plist", "level-sheet.plist"}) engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet);
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::sharedLibrary();
    // A plain layer stands in for each dialog's class, so opening a file creates no game dialog
    // and the bindings do the wiring.
    for (const char* root : kDialogRoots) library->registerNodeLoader(root, engine::LayerLoader::create());
    nembrisk::StringResource::sharedInstance()->init(LANGUAGE_CODES, LANGUAGE_FILES, "english");
}

ShownDialog showDialog(const CatalogueEntry& entry, CatalogueBindings& bindings, const std::string& language)
{
    ShownDialog shown;
    // The language the game would be in: its labels take the language's face.
    nembrisk::StringResource::sharedInstance()->setDefaultLanguageCode(language);
    // The bindings are passed twice because they fill two roles, taking the named nodes and
    // resolving the handlers.
    shown.root = nembrisk::SceneFileUtils::sharedUtils()->openNode(entry.file.c_str(), &bindings, &bindings, nullptr);
    // When the file cannot be opened, the caller gets a null root and nothing is filled in.
    if (!shown.root) return shown;
    // Set before the fill function runs, because the instruction pages are swapped on this node.
    shown.board = bindings.member("dialogNode");
    entry.fill(bindings, shown, language);
    return shown;
}

} // namespace dialogtest
