/*
 * Free functions that dialogs call for their shared steps; they keep no state of their own. Slides
 * go through the shared dialog director with the transitions ProjectUtils supplies, the sound and
 * music switches live in QVPersistence, and button pictures come from the sprite-frame cache.
 * Flipping a switch and showing it are separate steps: a toggle function returns the new state,
 * and the caller passes that on to the matching picture function.
 */
#include "Classes/dialogs/DialogSteps.h"

#include "Classes/core/Texts.h"
#include "Classes/host/ProjectUtils.h"
#include "Classes/state/QVPersistence.h"
#include "Classes/state/QVSoundMusic.h"
#include "engine/actions/Action.h"
#include "engine/actions/CallbackActions.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/ControlButton.h"
#include "foundation/Dialog.h"
#include "foundation/DialogDirector.h"
#include "foundation/QuestionDialog.h"

namespace dialogsteps {

void placePanelOffLeft(nembrisk::Dialog* dialog)
{
    engine::Node* panel = dialog ? dialog->getDialogNode() : nullptr;
    if (!panel) return;  // the director logs a dialog without a panel when it slides it
    const engine::Size win = engine::Director::getInstance().getWinSize();
    // In a window of 800 by 480 this gives (-400, 240), so a panel centred on its position and no
    // wider than the window is out of sight.
    panel->setPosition(-win.width / 2, win.height / 2);
}

void closeTopDialog()
{
    // Acts on whatever dialog is on top at the time, so a dialog that means to close itself must
    // be the top one.
    nembrisk::DialogDirector::sharedDirector()->end(ProjectUtils::getDialogOutTransition());
}

namespace {
// The text of `key`; a missing one is logged and the caller goes on with it empty.
std::string requiredText(const char* key)
{
    std::string text = localizedText(key);
    if (text.empty()) engine::log("dialogs: the string table has no text for \"%s\"", key);
    return text;
}
} // namespace

bool openExitQuestion(const char* questionKey, engine::Ref* owner, std::function<void()> onYes, std::function<void()> onNo)
{
    // Named strings, because build below takes bare character pointers that must stay valid
    // through the call.
    const std::string question = requiredText(questionKey);
    const std::string yes = requiredText("yes");
    const std::string no = requiredText("no");
    nembrisk::QuestionDialog* dialog = nembrisk::QuestionDialog::dialog();
    // Neither call-back runs on this path, so a caller that blocked its own input for the question
    // has to release it when it gets false.
    if (!dialog) {
        engine::log("dialogs: the exit question could not be opened");
        return false;
    }
    // Must come before runWithDialog, whose in-slide starts from this position.
    placePanelOffLeft(dialog);
    dialog->build(question.c_str(), yes.c_str(), engine::CallFunc::create(std::move(onYes), owner), no.c_str(),
                  engine::CallFunc::create(std::move(onNo), owner));
    nembrisk::DialogDirector::sharedDirector()->runWithDialog(dialog, ProjectUtils::getDialogInTransition());
    return true;
}

bool handOverTo(nembrisk::Dialog* next, const char* nextName)
{
    if (!next) {
        engine::log("dialogs: the %s could not be opened; the current dialog stays", nextName);
        return false;
    }
    nembrisk::DialogDirector::sharedDirector()->replaceWithDialog(next, ProjectUtils::getDialogOutTransition(),
                                                                  ProjectUtils::getDialogInTransition());
    return true;
}

void setButtonPictures(engine::ControlButton* button, const std::string& normalFrame, const std::string& highlightedFrame)
{
    if (!button) return;
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::getInstance();
    // The pairs refer to the caller's strings without copying them, which works because the array
    // does not outlive this call.
    const std::pair<const std::string&, engine::ControlState> pictures[] = {
        {normalFrame, engine::kControlStateNormal},
        {highlightedFrame, engine::kControlStateHighlighted},
    };
    for (const auto& [name, state] : pictures) {
        engine::SpriteFrame* frame = cache.spriteFrameByName(name);
        if (!frame) {
            engine::log("dialogs: sprite frame %s is not loaded; the button keeps its picture", name.c_str());
            // Goes on instead of returning, since the two states are independent: a missing
            // resting picture still lets the pressed one be set.
            continue;
        }
        button->setBackgroundSpriteFrameForState(frame, state);
    }
}

bool toggleSound()
{
    QVPersistence* persistence = QVPersistence::sharedInstance();
    persistence->setSoundEnabled(!persistence->getSoundEnabled());
    // Read back from the store, so the caller shows the state that was really kept.
    return persistence->getSoundEnabled();
}

bool toggleMusic(const char* track)
{
    QVPersistence* persistence = QVPersistence::sharedInstance();
    // Flipped before the audio is touched, so whatever reads the switch from here on sees the new
    // state.
    persistence->setMusicEnabled(!persistence->getMusicEnabled());
    engine::AudioPlayer& audio = engine::AudioPlayer::shared();
    if (!persistence->getMusicEnabled()) {
        // Paused and not stopped, so the track keeps its place.
        audio.pauseBackgroundMusic();
        return false;
    }
    if (audio.isBackgroundMusicPlaying()) audio.resumeBackgroundMusic();
    else QVSoundMusic::sharedSoundMusic()->playBackgroundMusic(track, true);
    return true;
}

void showSoundPictures(engine::ControlButton* button, bool on)
{
    // Frame "-0" is the button at rest and "-1" the pressed one; the sound switch itself is not
    // changed here.
    if (on) setButtonPictures(button, "sound-on-btn-0.png", "sound-on-btn-1.png");
    else setButtonPictures(button, "sound-off-btn-0.png", "sound-off-btn-1.png");
}

void showMusicPictures(engine::ControlButton* button, bool on)
{
    if (on) setButtonPictures(button, "music-on-btn-0.png", "music-on-btn-1.png");
    else setButtonPictures(button, "music-off-btn-0.png", "music-off-btn-1.png");
}

} // namespace dialogsteps
