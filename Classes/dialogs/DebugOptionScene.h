#pragma once
// Provisional: the developer switches (the dialogs branch brings the real class).
class DebugOptionScene {
public:
    static bool doesShowExitBtn() { return _doesShowExitBtn; }
    static bool doesShowInputLevel() { return _doesShowInputLevel; }
    static bool doesShowDebugDraw() { return _doesShowDebugDraw; }
    static bool doesShowAutoTestBtn() { return _doesShowAutoTestBtn; }
    static void setShowDebugDraw(bool on) { _doesShowDebugDraw = on; }
    static void setShowAutoTestBtn(bool on) { _doesShowAutoTestBtn = on; }

private:
    static inline bool _doesShowExitBtn = false;
    static inline bool _doesShowInputLevel = false;
    static inline bool _doesShowDebugDraw = false;
    static inline bool _doesShowAutoTestBtn = false;
};
