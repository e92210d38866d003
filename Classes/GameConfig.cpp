/*
 * Defines the interface-language and sound-effect tables; LANGUAGE_FILES has no terminator, so a
 * walk over it must stop at the null in LANGUAGE_CODES[5].
 */
#include "Classes/GameConfig.h"

const char* LANGUAGE_CODES[6] = {"english", "vietnamese", "turkish", "russian", "thai", nullptr};

const char* LANGUAGE_FILES[5] = {
    "en.lproj/strings.plist", "vi.lproj/strings.plist", "tr.lproj/strings.plist",
    "ru.lproj/strings.plist", "th.lproj/strings.plist",
};

const char* SOUND_EFFECT_FILES[11] = {
    "cut-scene.mp3",  "dig.mp3",    "pull.mp3",   "high-value.mp3", "normal-value.mp3", "low-value.mp3",
    "score1.mp3",     "score2.mp3", "explosive.mp3", "cut-scene-2.mp3", nullptr,
};
