#pragma once
// The game's fixed configuration in one place: screen, timing, resource folders, languages and
// sounds.
#include <array>

namespace config {

// All positions are design units of a 480 × 320 screen; the full height always fills the screen.
constexpr float kDesignWidth = 480;
constexpr float kDesignHeight = 320;
// Art is drawn for a 1280-pixel-high screen.
constexpr float kArtHeightPixels = 1280;
constexpr float kContentScaleFactor = kArtHeightPixels / kDesignHeight;
constexpr double kFrameInterval = 1.0 / 60;

// Resource folders, searched in this order (they replace the engine's defaults).
constexpr std::array<const char*, 6> kResourceSearchPaths = {"spine", "sound", "ccb", "font", "particles", "resources-ipadhd"};

// Scene changes fade through black for this long.
constexpr float kSceneFadeSeconds = 0.7f;
// After a banner view is attached, the scene change waits this long for the view to settle.
constexpr float kAdsSettleSeconds = 1.0f;

// Background music tracks.
constexpr const char* kMenuMusic = "menu-bg.mp3";
constexpr const char* kLevelMusic = "level-bg.mp3";
constexpr const char* kLastTenSecondsSound = "last-10s-sound.wav";

} // namespace config

// The interface languages: codes (null-terminated) and their string files at the same index.
extern const char* LANGUAGE_CODES[6];
extern const char* LANGUAGE_FILES[5];
// The effects preloaded at start-up (null-terminated).
extern const char* SOUND_EFFECT_FILES[11];
