/*
 * Defines the tables that GameConfig.h only declares, so all users share one copy of each.
 */
#include "Classes/core/GameConfig.h"

// Position ties a code to its file: "turkish" at index 2 goes with "tr.lproj/strings.plist". Add a
// language at the same index in both tables, before the null.
const char* LANGUAGE_CODES[6] = {"english", "vietnamese", "turkish", "russian", "thai", nullptr};

const char* LANGUAGE_FILES[5] = {
    "en.lproj/strings.plist", "vi.lproj/strings.plist", "tr.lproj/strings.plist",
    "ru.lproj/strings.plist", "th.lproj/strings.plist",
};

// Ten effects and the closing null. The two music tracks and the last-ten-seconds loop are not in
// the preload list.
const char* SOUND_EFFECT_FILES[11] = {
    config::kIntroJingle,   config::kShotSound,         config::kPullSound,
    config::kHighValueSound, config::kNormalValueSound, config::kLowValueSound,
    config::kCoinSound,     config::kTillSound,         config::kExplosionSound,
    config::kLevelCompleteJingle, nullptr,
};

// Slot 1 is at [0] and slot 44 at [43]; a row left out would shift every later slot.
const std::array<const char*, config::kAchievementSlotCount> config::kAchievementIds = {
    "QZ_ACH_01", "QZ_ACH_02", "QZ_ACH_03", "QZ_ACH_04", "QZ_ACH_05", "QZ_ACH_06", "QZ_ACH_07", "QZ_ACH_08",
    "QZ_ACH_09", "QZ_ACH_10", "QZ_ACH_11", "QZ_ACH_12", "QZ_ACH_13", "QZ_ACH_14", "QZ_ACH_15", "QZ_ACH_16",
    "QZ_ACH_17", "QZ_ACH_18", "QZ_ACH_19", "QZ_ACH_20", "QZ_ACH_21", "QZ_ACH_22", "QZ_ACH_23", "QZ_ACH_24",
    "QZ_ACH_25", "QZ_ACH_26", "QZ_ACH_27", "QZ_ACH_28", "QZ_ACH_29", "QZ_ACH_30", "QZ_ACH_31", "QZ_ACH_32",
    "QZ_ACH_33", "QZ_ACH_34", "QZ_ACH_35", "QZ_ACH_36", "QZ_ACH_37", "QZ_ACH_38", "QZ_ACH_39", "QZ_ACH_40",
    "QZ_ACH_41", "QZ_ACH_42", "QZ_ACH_43", "QZ_ACH_44",
};
