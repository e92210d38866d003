/*
 * Shows a help panel whose key and button names are read from the binding tables, so the panel
 * follows a changed binding. helpRows() turns the bindings and the translated texts into rows,
 * build() lays these out as labels inside a centred panel, and draw() paints the boxes and then
 * the labels. The labels are kept between frames and made anew only when the view's size or the
 * language differs from what they were built for.
 */
#include "desktop/HelpOverlay.h"

#include <algorithm>

#include "desktop/HostTexts.h"
#include "desktop/KeyBindings.h"
#include "engine/core/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"

namespace desktop {

namespace {

constexpr const char* kFont = "font/Marker Felt.ttf";
constexpr const char* kUp = "\u2191";
constexpr const char* kDown = "\u2193";
constexpr const char* kLeft = "\u2190";
constexpr const char* kRight = "\u2192";

// Both Enter keys give the same name on purpose, and the back key an empty one: addName() drops
// the double and the blank. Keys not listed here take SDL's own name, which is not translated.
std::string keyName(SDL_Keycode key, HostTexts& texts)
{
    switch (key) {
    case SDLK_SPACE: return texts.text("key_space");
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return texts.text("key_enter");
    case SDLK_ESCAPE: return texts.text("key_escape");
    case SDLK_BACKSPACE: return texts.text("key_backspace");
    case SDLK_AC_BACK: return {};   // a phone's back key, on no keyboard
    case SDLK_UP: return kUp;
    case SDLK_DOWN: return kDown;
    case SDLK_LEFT: return kLeft;
    case SDLK_RIGHT: return kRight;
    default: return SDL_GetKeyName(key);
    }
}

// Letters and Start read the same in every language; only the words for Back and the directional
// pad come from the texts, with an arrow added for the direction.
std::string buttonName(SDL_GameControllerButton button, HostTexts& texts)
{
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return "A";
    case SDL_CONTROLLER_BUTTON_B: return "B";
    case SDL_CONTROLLER_BUTTON_X: return "X";
    case SDL_CONTROLLER_BUTTON_Y: return "Y";
    case SDL_CONTROLLER_BUTTON_START: return "Start";
    case SDL_CONTROLLER_BUTTON_BACK: return texts.text("pad_back");
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return texts.text("pad_dpad") + " " + kUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return texts.text("pad_dpad") + " " + kDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return texts.text("pad_dpad") + " " + kLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return texts.text("pad_dpad") + " " + kRight;
    default: return SDL_GameControllerGetStringForButton(button);
    }
}

// Keeps the order of first sight. With Enter and keypad Enter bound to one action, the row shows
// the name once.
void addName(std::vector<std::string>& names, std::string name)
{
    if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
}

// The separator goes before each name but the first: "A" and "B" with ", " give "A, B", and no
// names give an empty text. This relies on addName() having kept empty names out.
std::string joined(const std::vector<std::string>& names, const char* between)
{
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : between) + name;
    return text;
}

// One key can mean different things in a level and in the menus, so each row says which meaning it
// looks up.
enum class Where { InPlay, InMenus };

KeyAction meaningIn(const KeyMeaning& meaning, Where where)
{
    return where == Where::InPlay ? meaning.inPlay : meaning.inMenus;
}

// Goes through both tables in full, since several keys or buttons may share an action. An action
// bound to nothing gives empty columns, not a missing row.
HelpRow bindingRow(HostTexts& texts, const char* what, KeyAction action, Where where)
{
    std::vector<std::string> keys;
    std::vector<std::string> buttons;
    for (const KeyBinding& binding : keyBindings()) {
        if (meaningIn(binding.meaning, where) == action) addName(keys, keyName(binding.key, texts));
    }
    for (const ButtonBinding& binding : buttonBindings()) {
        if (meaningIn(binding.meaning, where) == action) addName(buttons, buttonName(binding.button, texts));
    }
    return {HelpRow::Kind::Binding, texts.text(what), joined(keys, ", "), joined(buttons, ", ")};
}

// The four directions on one row: the arrows, the pad and the stick.
HelpRow moveRow(HostTexts& texts)
{
    std::vector<std::string> keys;
    bool pad = false;
    // The directions form the outer loop so that the names come out as up, down, left, right,
    // whatever the order of the table.
    for (const KeyAction direction : {KeyAction::Up, KeyAction::Down, KeyAction::Left, KeyAction::Right}) {
        for (const KeyBinding& binding : keyBindings()) {
            if (binding.meaning.inMenus == direction) addName(keys, keyName(binding.key, texts));
        }
    }
    // One button with a move as its menu meaning is enough to name the pad; the four are not
    // listed singly.
    for (const ButtonBinding& binding : buttonBindings()) pad = pad || isMove(binding.meaning.inMenus);
    std::vector<std::string> buttons;
    if (pad) addName(buttons, texts.text("pad_dpad"));
    addName(buttons, texts.text("pad_stick"));
    return {HelpRow::Kind::Binding, texts.text("help_move"), joined(keys, " "), joined(buttons, ", ")};
}

// The interface's colours (docs/art-direction.md): the outline (overlay::kOutline), wood,
// parchment, ink.
constexpr unsigned kWood = 0x9C6B3C;
constexpr unsigned kWoodLight = 0xC48D55;
constexpr unsigned kParchment = 0xF4E3C1;
constexpr unsigned kParchmentShade = 0xE2CB9E;
constexpr float kBackdropAlpha = 0.55f;
const engine::Color3B kInk{0x3B, 0x24, 0x11};
const engine::Color3B kSectionInk{0x8A, 0x62, 0x34};

// These lengths are in the view's units, not in window pixels.
constexpr float kMargin = 10;          // the panel from the view's edge, at least
constexpr float kWoodBorder = 7;
constexpr float kInset = 16;           // text from the parchment's edge
constexpr float kTitleSize = 18;
constexpr float kTitleHeight = 30;
constexpr float kTextSize = 11.5f;
constexpr float kSectionSize = 12.5f;
constexpr float kRowHeight = 17;
constexpr float kNoteSize = 10.5f;
// Where the keys and the gamepad columns start, as shares of the text's width.
constexpr float kKeysColumn = 0.44f;
// The shares leave 44% of the width for the description, 24% for the keys and 32% for the gamepad.
// A text width of 400 puts the keys at 176 and the gamepad at 272, with 128 left for it.
constexpr float kPadColumn = 0.68f;

// Puts one line of text in a box whose lower left corner is (x, y), centred vertically. When no
// label can be made it returns null and the panel simply lacks that text; build() does not use the
// result.
engine::Label* cell(engine::Node& parent, const std::string& text, float size, const engine::Color3B& colour, float x, float y,
                    float width, float height, engine::TextAlignment alignment = engine::TextAlignment::Left)
{
    engine::Label* label = engine::Label::create(text, kFont, size, {width, height}, alignment, engine::VerticalTextAlignment::Center);
    if (!label) return nullptr;
    label->setSingleLine(true);
    label->setColor(colour);
    label->setAnchorPoint({0, 0});
    label->setPosition(x, y);
    parent.addChild(label);
    return label;
}

} // namespace

// The rows stand in the order they are shown, from the top down. Only the first section carries
// the column headings, and a section without text is a gap.
std::vector<HelpRow> helpRows(HostTexts& texts)
{
    std::vector<HelpRow> rows;
    rows.push_back({HelpRow::Kind::Section, texts.text("help_in_level"), texts.text("help_keys"), texts.text("help_gamepad")});
    rows.push_back(bindingRow(texts, "help_shoot", KeyAction::Shoot, Where::InPlay));
    rows.push_back(bindingRow(texts, "help_dynamite", KeyAction::Dynamite, Where::InPlay));
    rows.push_back(bindingRow(texts, "help_pause", KeyAction::Pause, Where::InPlay));
    rows.push_back(bindingRow(texts, "help_back", KeyAction::Back, Where::InPlay));
    rows.push_back({HelpRow::Kind::Section, texts.text("help_in_menus"), {}, {}});
    rows.push_back(moveRow(texts));
    rows.push_back(bindingRow(texts, "help_press", KeyAction::Press, Where::InMenus));
    rows.push_back(bindingRow(texts, "help_back", KeyAction::Back, Where::InMenus));
    rows.push_back({HelpRow::Kind::Section, {}, {}, {}});
    // Looked up by its menu meaning, although the row stands in a group of its own.
    rows.push_back(bindingRow(texts, "help_help", KeyAction::Help, Where::InMenus));
    // The window's own switch (the host's window handling, not the game's keys).
    rows.push_back({HelpRow::Kind::Binding, texts.text("help_fullscreen"), "F11, Alt+" + texts.text("key_enter"), {}});
    rows.push_back({HelpRow::Kind::Note, texts.text("help_mouse"), {}, {}});
    rows.push_back({HelpRow::Kind::Note, texts.text("help_close"), {}, {}});
    return rows;
}

HelpOverlay::~HelpOverlay() = default;

void HelpOverlay::build(const engine::Size& view)
{
    // Noted for draw(), which compares both with the current values to decide whether to build
    // again.
    builtView_ = view;
    builtLanguage_ = texts_.language();
    // The panel shrinks in a small view to keep the margin: a view 300 wide allows at most 280,
    // which then starts at x = 10.
    const float width = std::min(kPanelWidth, view.width - 2 * kMargin);
    const float height = std::min(kPanelHeight, view.height - 2 * kMargin);
    panel_ = {(view.width - width) / 2, (view.height - height) / 2, width, height};

    labels_ = engine::Node::create();
    engine::Node& root = *labels_;
    const float left = panel_.getMinX() + kWoodBorder + kInset;
    // Border and inset take 7 + 16 = 23 on each side, so the text is 46 narrower than the panel.
    const float textWidth = panel_.size.width - 2 * (kWoodBorder + kInset);
    // y grows upwards and marks the lower edge of a box. With the panel's top at 300 the title
    // sits at 300 - 7 - 30 - 4 = 259, and the first row, 17 lower, at 242.
    float y = panel_.getMaxY() - kWoodBorder - kTitleHeight - 4;
    cell(root, texts_.text("help_title"), kTitleSize, kInk, left, y, textWidth, kTitleHeight, engine::TextAlignment::Center);
    const float keysX = left + textWidth * kKeysColumn;
    const float padX = left + textWidth * kPadColumn;
    for (const HelpRow& row : helpRows(texts_)) {
        y -= kRowHeight;
        switch (row.kind) {
        case HelpRow::Kind::Section:
            if (row.what.empty()) {
                // Gives back half of the 17 just taken, so the gap is 8.5 high.
                y += kRowHeight / 2;   // a gap between groups
                break;
            }
            cell(root, row.what, kSectionSize, kSectionInk, left, y, keysX - left - 4, kRowHeight);
            if (!row.keys.empty()) cell(root, row.keys, kSectionSize, kSectionInk, keysX, y, padX - keysX - 4, kRowHeight);
            if (!row.gamepad.empty()) cell(root, row.gamepad, kSectionSize, kSectionInk, padX, y, left + textWidth - padX, kRowHeight);
            break;
        case HelpRow::Kind::Binding:
            // Indented by 8 under its section's heading; the width is 12 less, so the cell still
            // ends 4 before the keys column.
            cell(root, row.what, kTextSize, kInk, left + 8, y, keysX - left - 12, kRowHeight);
            cell(root, row.keys, kTextSize, kInk, keysX, y, padX - keysX - 4, kRowHeight);
            // A dash shows that the action has no gamepad button, where a blank could look like an
            // omission.
            cell(root, row.gamepad.empty() ? "\u2014" : row.gamepad, kTextSize, kInk, padX, y, left + textWidth - padX, kRowHeight);
            break;
        case HelpRow::Kind::Note:
            cell(root, row.what, kNoteSize, kSectionInk, left, y, textWidth, kRowHeight, engine::TextAlignment::Center);
            break;
        }
    }
}

void HelpOverlay::draw(engine::Renderer& renderer, const engine::AffineTransform&)
{
    // The help stands over the whole window, whatever the scene's fit.
    const engine::Size view = engine::Director::getInstance().getViewSize();
    texts_.text("help_title");   // follows the game's language before the check below
    // Has to run before any box is painted, because build() also sets panel_, which the boxes are
    // drawn from. On the first frame there are no labels yet, and that alone is reason to build.
    if (!labels_ || !(builtView_ == view) || builtLanguage_ != texts_.language()) build(view);
    // Used in place of the transform passed in, as the panel is laid out in the view's own
    // coordinates.
    const engine::AffineTransform identity = engine::AffineTransform::identity();
    // Painted from back to front: the dimmed game, the wood, its light edge and outline, the
    // parchment, and the text last.
    overlay::fillRoundedBox(renderer, identity, {0, 0, view.width, view.height}, 0, overlay::rgb(0x000000, kBackdropAlpha), scratch_);
    overlay::fillRoundedBox(renderer, identity, panel_, 12, overlay::rgb(kWood), scratch_);
    // The line lies 2 inside the panel and its radius is 2 smaller, 10 against 12, so the curves
    // stay parallel at the corners.
    overlay::strokeRoundedBox(renderer, identity, overlay::grown(panel_, -2), 10, 2, overlay::rgb(kWoodLight), scratch_);
    overlay::strokeRoundedBox(renderer, identity, panel_, 12, 2, overlay::rgb(overlay::kOutline), scratch_);
    const engine::Rect inside = overlay::grown(panel_, -kWoodBorder);
    overlay::fillRoundedBox(renderer, identity, inside, 7, overlay::rgb(kParchment), scratch_);
    overlay::strokeRoundedBox(renderer, identity, inside, 7, 1.5f, overlay::rgb(kParchmentShade), scratch_);
    labels_->visit(renderer, identity, 255);
}

} // namespace desktop
