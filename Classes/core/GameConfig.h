#pragma once
// The game's fixed configuration in one place: screen, timing, resource folders, languages,
// sounds and the host's identifiers.
#include <array>
#include <cstdint>

namespace config {

// All positions are design units of a 480 × 320 screen; the full height always fills the screen.
constexpr float kDesignWidth = 480;
constexpr float kDesignHeight = 320;
// The widths a scene is laid out for, as aspects of the screen: from 4:3 to the 64:27 of a
// 2560 × 1080 screen ("21:9"), which the art is drawn to hold. A screen outside them shows the
// scene with bars beside it.
constexpr float kNarrowestLayoutAspect = 4.0f / 3.0f;
constexpr float kWidestLayoutAspect = 2560.0f / 1080.0f;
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

// Every sound file the game plays (resources/sound), named once: the game plays them by these
// names, tools/sound_synth makes them under them, and the tests check that both agree and that
// each file is there and decodes. The short loops that play round and round are WAV: a loop must
// join without a gap, and an MP3 decoder that ignores the encoder's delay and padding plays one
// longer than it is. The music stays MP3, for its size (SDL_mixer's decoder trims the padding).
constexpr const char* kIntroJingle = "cut-scene.mp3";
constexpr const char* kLevelCompleteJingle = "cut-scene-2.mp3";
constexpr const char* kShotSound = "dig.mp3";
constexpr const char* kPullSound = "pull.wav";  // loops while the claw reels in
constexpr const char* kHighValueSound = "high-value.mp3";
constexpr const char* kNormalValueSound = "normal-value.mp3";
constexpr const char* kLowValueSound = "low-value.mp3";
constexpr const char* kCoinSound = "score1.mp3";
constexpr const char* kTillSound = "score2.mp3";
constexpr const char* kExplosionSound = "explosive.mp3";
constexpr const char* kLastTenSecondsSound = "last-10s-sound.wav";  // loops for the last ten seconds
constexpr const char* kMenuMusic = "menu-bg.mp3";
constexpr const char* kLevelMusic = "level-bg.mp3";
constexpr std::array<const char*, 13> kSoundFiles = {
    kIntroJingle,   kLevelCompleteJingle, kShotSound,     kPullSound,           kHighValueSound,
    kNormalValueSound, kLowValueSound,    kCoinSound,     kTillSound,           kExplosionSound,
    kLastTenSecondsSound, kMenuMusic,     kLevelMusic,
};

// Background-music volumes: the menu's and the level's, and the level's last ten seconds. The
// effects play at the player's full volume, which the game never changes. The music files are
// mastered loud for these volumes (tools/sound_synth/SoundCatalogue.cpp).
constexpr float kMusicVolume = 0.1f;
constexpr float kLastTenSecondsMusicVolume = 0.05f;

// Full-screen ads: at most one request in this many milliseconds, counted from the library's load.
constexpr int64_t kInterstitialIntervalMs = 300000;

// The game service's identifiers. One leaderboard (best money of a finished game) and the
// achievement slots 1 to 44, in the service's order (Achievements.cpp maps progress to slots).
constexpr const char* kLeaderboardId = "QZ_LB_BEST_MONEY";
constexpr int kAchievementSlotCount = 44;
extern const std::array<const char*, kAchievementSlotCount> kAchievementIds;  // slot n at [n - 1]

// The maker's pages and links.
constexpr const char* kProductName = "QuarvelinZantor";  // the feedback mail's subject
constexpr const char* kMakerFacebookPageId = "104857600213377";
constexpr const char* kMakerTwitterAccountId = "1357924680";
constexpr const char* kMakerSite = "https://games.nembrisk.example";
// What a host without its own more-games link offers (the desktop).
constexpr const char* kMoreGamesLink = "https://games.nembrisk.example/more-games";
constexpr const char* kFeedbackAddress = "feedback@nembrisk.example";
// Paths under the maker's site that the about dialog's link buttons open. The community button
// keeps the path the old Google+ button had: the maker's site sends it on to its community page.
constexpr const char* kMakerCommunityPath = "/url/gp";
constexpr const char* kMakerYoutubePath = "/url/yo";
constexpr const char* kMakerForumPath = "/forums";
// The path under the maker's site that the main menu's rating button opens.
constexpr const char* kMakerRatePath = "/url/qvza";
// The rights notice of the about dialog, base64 of the UTF-8 text
// "© 2026 Nembrisk Games. All rights reserved." (decoded it must stay within 127 bytes).
constexpr const char* kRightsNoticeBase64 = "wqkgMjAyNiBOZW1icmlzayBHYW1lcy4gQWxsIHJpZ2h0cyByZXNlcnZlZC4=";

} // namespace config

// The interface languages: codes (null-terminated) and their string files at the same index.
extern const char* LANGUAGE_CODES[6];
extern const char* LANGUAGE_FILES[5];
// The effects preloaded at start-up (null-terminated).
extern const char* SOUND_EFFECT_FILES[11];
