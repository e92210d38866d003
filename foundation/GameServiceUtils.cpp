/*
 * Passes a leaderboard request to the host, replacing a null id only for the trace.
 */
#include "foundation/GameServiceUtils.h"

#include "foundation/HostCalls.h"
#include "foundation/Trace.h"

namespace nembrisk {

void GameServiceUtils::showLeaderBoard(const char* leaderboardId)
{
    NEMBRISK_TRACE(leaderboardId ? leaderboardId : "");
    runJniMethodHasStringParamReturnVoid(kPlayGameUtilsClass, "showLeaderBoard", leaderboardId);
}

} // namespace nembrisk
