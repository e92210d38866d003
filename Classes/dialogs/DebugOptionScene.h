#pragma once
// The developer switches: whether the main menu shows its exit button and its level-number input,
// whether the level draws collision outlines, and whether the game runs itself (automatic test).
// They live in memory only, start off at every launch and take effect the next time a reader
// asks. The screen that toggles them comes later; until then the setters serve tests.
class DebugOptionScene {
public:
    static bool doesShowExitBtn() { return _doesShowExitBtn; }
    static bool doesShowInputLevel() { return _doesShowInputLevel; }
    static bool doesShowDebugDraw() { return _doesShowDebugDraw; }
    static bool doesShowAutoTestBtn() { return _doesShowAutoTestBtn; }

    static void setShowExitBtn(bool show) { _doesShowExitBtn = show; }
    static void setShowInputLevel(bool show) { _doesShowInputLevel = show; }
    static void setShowDebugDraw(bool show) { _doesShowDebugDraw = show; }
    static void setShowAutoTestBtn(bool show) { _doesShowAutoTestBtn = show; }

private:
    static bool _doesShowExitBtn;
    static bool _doesShowInputLevel;
    static bool _doesShowDebugDraw;
    static bool _doesShowAutoTestBtn;
};
