#pragma once
// Every dialog of the game as its scene file lays it out, with the texts its code sets in a given
// language: for the tests that check every text fits and for the contact sheet of all of them.
// The dialogs' roots open as plain layers, so the bindings come to the test instead of the classes.
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/ControlButton.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scenefile/SceneBinding.h"

namespace dialogtest {

// Takes every member and answers every selector with a handler that records its name.
class CatalogueBindings : public engine::MemberVariableAssigner, public engine::SelectorResolver {
public:
    bool onAssignMember(engine::Ref*, const char* name, engine::Node* node) override;
    engine::MenuHandler onResolveMenuItemSelector(engine::Ref*, const char* selector) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref*, const char* selector) override;

    engine::Node* member(const std::string& name) const;
    engine::Label* label(const std::string& name) const;
    engine::ControlButton* button(const std::string& name) const;
    // The handler a tap on `button` reaches, or "" when none or several.
    std::string handlerOf(engine::ControlButton* button);

    std::map<std::string, engine::Node*> members;
    std::vector<std::string> pressed;
};

// One dialog as a player sees it in one language.
struct ShownDialog {
    engine::Node* root = nullptr;   // the dialog layer
    engine::Node* board = nullptr;  // its "dialogNode"
};

struct CatalogueEntry {
    std::string name;  // "InstructionDialog, page 2"
    std::string file;  // the scene file
    // Fills in the texts the dialog's code sets, in `language`.
    std::function<void(CatalogueBindings&, ShownDialog&, const std::string& language)> fill;
    // Titles a button shows at other times (the background mode's four names): member, keys.
    std::vector<std::pair<std::string, std::vector<const char*>>> otherTitles = {};
};

// Every dialog, in the order the game introduces them.
const std::vector<CatalogueEntry>& dialogCatalogue();

// Registers the dialogs' roots as plain layers and loads the sheets and the string table; call
// once the engine fixture is set up.
void prepareCatalogue();
// Opens `entry`'s file and fills in its texts; `root` is null when the file does not open.
ShownDialog showDialog(const CatalogueEntry& entry, CatalogueBindings& bindings, const std::string& language);
// The text of `key` in `language`, "" when missing.
std::string textOf(const char* key, const std::string& language);

// The saved game the resume dialog shows: the widest read-outs a player reaches.
inline constexpr int kShownSavedLevel = 99;
inline constexpr int kShownSavedMoney = 99999;
// The rights notice the about dialog decodes from the game's configuration.
inline constexpr const char* kShownRightsNotice = "\xC2\xA9 2026 Nembrisk Games. All rights reserved.";

} // namespace dialogtest
