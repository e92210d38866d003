#pragma once
// Provisional (the dialogs branch brings the real dialog).
#include "foundation/Dialog.h"
class PauseDialog : public nembrisk::Dialog {
public:
    static PauseDialog* dialog() { return nullptr; }
    void prepare(bool) {}
    void onNextLevelButtonClickListener(engine::Ref*, unsigned) {}
};
