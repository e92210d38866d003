#include "Classes/dialogs/DebugOptionScene.h"

// Every switch starts off with the process; nothing persists them.
bool DebugOptionScene::_doesShowExitBtn = false;
bool DebugOptionScene::_doesShowInputLevel = false;
bool DebugOptionScene::_doesShowDebugDraw = false;
bool DebugOptionScene::_doesShowAutoTestBtn = false;
