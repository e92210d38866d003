#pragma once
// Provisional (the dialogs branch brings the real dialog).
#include "foundation/Dialog.h"
class InstructionDialog : public nembrisk::Dialog {
public:
    static InstructionDialog* dialog() { return nullptr; }
};
