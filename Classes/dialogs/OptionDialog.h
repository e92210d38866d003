#pragma once
// The dialog the main menu's option button opens, from the scene file "OptionDialog": the sound
// and music switches, the background mode (automatic, day, night, random), the language,
// instruction and about dialogs (each takes this one's place), and, once the about dialog has been
// touched ten times in this run, the entry to the developer screen. Every change is stored at
// once. The scene behind keeps running.
#include "engine/base/RefPtr.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/Menu.h"
#include "engine/scenefile/BaseNodeLoaders.h"
#include "foundation/Dialog.h"

class QVPersistence;
namespace nembrisk {
class StringResource;
}

class OptionDialog : public nembrisk::Dialog {
public:
    // Background modes as stored: 0 automatic, 1 day, 2 night, 3 random.
    static constexpr int kLastBackgroundMode = 3;

    static OptionDialog* create() { return engine::createAutoreleased<OptionDialog>(); }
    // Opens the scene file "OptionDialog"; null (logged) when it fails or its root is another class.
    static OptionDialog* dialog();

    // Whether options dialogs show the developer entry; it lasts until the process ends.
    static void setShowDebugOptionBtn(bool show) { _doesShowDebugOptionBtn = show; }
    static bool doesShowDebugOptionBtn() { return _doesShowDebugOptionBtn; }

    bool onAssignMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const char* selector) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const char* selector) override;

    // Shows the stored switches, background mode and language, the developer entry only when
    // enabled, the titles from the string table, and waits off the left edge for the slide-in.
    void onEnter() override;

    // The instruction and about titles, then the background button's title for the mode.
    void refreshStrings();

    void createSoundOnButton();
    void createSoundOffButton();
    void createMusicOnButton();
    void createMusicOffButton();
    void createAutoButton();
    void createDayButton();
    void createNightButton();
    void createRandomButton();

    // The switches flip the stored setting and the picture. Sound plays nothing itself; music on
    // resumes the track or starts "menu-bg.mp3", music off pauses it.
    virtual void onSoundButtonClickListener(engine::Ref* sender, unsigned controlEvent);
    virtual void onMusicButtonClickListener(engine::Ref* sender, unsigned controlEvent);
    // The next mode of 0 → 1 → 2 → 3 → 0, stored at once; the menu hears
    // "change-background-notification" and builds its background again.
    virtual void onBackgroundButtonClickListener(engine::Ref* sender, unsigned controlEvent);
    // Hand-overs: the language, instruction or about dialog takes this one's place.
    virtual void onLanguageButtonClickListener(engine::Ref* sender, unsigned controlEvent);
    virtual void onInstructionButtonClickListener(engine::Ref* sender, unsigned controlEvent);
    virtual void onAboutButtonClickListener(engine::Ref* sender, unsigned controlEvent);
    // The developer screen replaces the running scene at once.
    virtual void onDebugOptionMenuClickListener(engine::Ref* sender);
    // The dialog's own close handler (the close button and the close call-back): slides it out.
    void closeDialog(engine::Ref* sender);

    engine::ControlButton* getInstructionBtn() const { return instructionBtn_.get(); }
    engine::ControlButton* getAboutBtn() const { return aboutBtn_.get(); }
    engine::ControlButton* getMusicBtn() const { return musicBtn_.get(); }
    engine::ControlButton* getSoundBtn() const { return soundBtn_.get(); }
    engine::ControlButton* getLanguageBtn() const { return languageBtn_.get(); }
    engine::ControlButton* getBackgroundBtn() const { return backgroundBtn_.get(); }
    engine::MenuItem* getDebugOptionMenuItem() const { return debugOptionMenuItem_.get(); }
    int getBackgroundMode() const { return backgroundMode_; }
    // True once a button has sent the dialog on its way out (close or a hand-over).
    bool isLeaving() const { return leaving_; }

private:
    // Slides this dialog out for `next` (a hand-over) unless it is already leaving.
    void handOver(nembrisk::Dialog* next, const char* nextName);
    void showBackgroundTitle(const char* key);

    static bool _doesShowDebugOptionBtn;

    engine::RefPtr<engine::ControlButton> instructionBtn_;
    engine::RefPtr<engine::ControlButton> aboutBtn_;
    engine::RefPtr<engine::ControlButton> musicBtn_;
    engine::RefPtr<engine::ControlButton> soundBtn_;
    engine::RefPtr<engine::ControlButton> languageBtn_;
    engine::RefPtr<engine::ControlButton> backgroundBtn_;
    engine::RefPtr<engine::MenuItem> debugOptionMenuItem_;

    // Shared services, taken when the dialog enters the stage.
    nembrisk::StringResource* stringResource_ = nullptr;
    QVPersistence* persistence_ = nullptr;
    // A copy of the stored background mode.
    int backgroundMode_ = 0;

    // Once the dialog is on its way out a second hand-over would stack two dialogs.
    bool leaving_ = false;
};

class OptionDialogLoader : public engine::LayerLoader {
public:
    static OptionDialogLoader* loader() { return engine::createAutoreleased<OptionDialogLoader>(); }
    engine::Node* createNode(engine::Node*, engine::SceneReader&) override { return OptionDialog::create(); }
};
