#pragma once
// The steps the three full-screen scenes (menu, shop, level) take the same way: the scene made
// from its file and tagged with its scene type, the stage they take (every touch at once, the back
// key, the dialogs' parent scene) and give back when destroyed, a whole picture file shown on a
// sprite, and the back key's first answer before a way-out question. What each scene observes and
// binds stays written in the scene itself.
//
// Engine thread only; needs the dialog director and the notification centre (both made on use).
namespace engine {
class Layer;
class Scene;
class Sprite;
}

namespace scenesteps {

// The scene file `file` opened as a scene and tagged with its scene type `type`; null when the file
// cannot be read or builds nothing (the scene reader logs why).
engine::Scene* openFullScreenScene(const char* file, int type);
// In the scene's init: it takes every touch at once and the back key, and becomes the dialog
// director's parent scene (the dialogs of the scene before are forgotten).
void takeStage(engine::Layer* scene);
// In the scene's destructor: no observer of it stays registered and the dialog director, if there
// still is one, opens no dialog over it (also when it never took the stage).
void leaveStage(engine::Layer* scene);

// Shows the whole image `file` on `sprite`; a missing file is logged by the texture cache and leaves
// the sprite as it was. A null sprite (a member the scene file lacks) is skipped.
void showImageFile(engine::Sprite* sprite, const char* file);

// The back key's (or an exit button's) first answer: an open dialog closes; on the way out of the
// scene (`leaving`) nothing opens. True when that was the whole answer; false when the scene goes
// on to ask its way-out question.
bool answeredBeforeExitQuestion(bool leaving);

} // namespace scenesteps
