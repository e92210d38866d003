package com.nembrisk.android.utils;

import com.nembrisk.android.HostRecord;

/** Stands in for the host's game-service utilities. */
public final class PlayGameUtils {
    private PlayGameUtils() {}

    public static void showAchievements() {
        HostRecord.record("PlayGameUtils.showAchievements()");
    }

    public static void unlockAchievement(String achievementId, int value) {
        HostRecord.record("PlayGameUtils.unlockAchievement(" + HostRecord.quoted(achievementId) + ", " + value + ")");
    }

    public static void showLeaderBoard(String leaderboardId) {
        HostRecord.record("PlayGameUtils.showLeaderBoard(" + HostRecord.quoted(leaderboardId) + ")");
    }
}
