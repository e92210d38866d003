#pragma once
// What the Android glue puts in place before the game's first surface (while there is no
// application yet), on the engine's thread: the host services over JNI, the game's application,
// and the folder the settings, the high score and the saved game are kept in, which the host
// names (hostFilesFolder). On a phone the host loop calls it on SDL's thread at start-up;
// Main.nativeInit calls it on its first call (a host that drives the library without SDL: the
// tests' Java VM).
//
// Host classes are looked up through the class loader of the host's Main: JNI_OnLoad takes it
// on the thread that loads the library (threads attached from native code, SDL's among them, see
// only the system's classes); nativeInit takes it from its own class as well.
#include <string>

void startAndroidGame();

// The app's internal storage: what the host's Main, standing on SDL's activity, answers through
// SDL's static getContext(): the context's getFilesDir() (the folder that
// SDL_AndroidGetInternalStoragePath names). Empty, with one log line, when the host does not say.
std::string hostFilesFolder();
