#pragma once
// The host's game-service screens that the maker's library opens itself.
namespace nembrisk {

class GameServiceUtils {
public:
    static constexpr const char* kPlayGameUtilsClass = "com/nembrisk/android/utils/PlayGameUtils";

    // Shows the leaderboard `leaderboardId` (one host call through
    // runJniMethodHasStringParamReturnVoid; a host without a game service ignores it).
    static void showLeaderBoard(const char* leaderboardId);
};

} // namespace nembrisk
