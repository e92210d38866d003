#pragma once
// Carries a scene replacement as a call-back action with its scene type as a boxed integer.
#include "engine/base/Ref.h"

class UtilHelper : public engine::Ref {
public:
    static UtilHelper* sharedHelper();
    // The application's tear-down: releases the shared helper if it exists.
    static void destroySharedHelper();

    // Builds the scene of the boxed scene type and fades to it in 0.7 s.
    void replaceScene(engine::Ref* boxedSceneType);
    // The same for a plain scene type; false (logged) when no change follows.
    bool replaceSceneWithType(int type);

private:
    UtilHelper() = default;
};
