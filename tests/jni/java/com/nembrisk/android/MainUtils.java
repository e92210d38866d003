package com.nembrisk.android;

/** Stands in for the host's utilities. */
public final class MainUtils {
    private MainUtils() {}

    public static String getMoreGamesLink() {
        HostRecord.record("MainUtils.getMoreGamesLink()");
        return HostRecord.moreGamesLink;
    }

    public static void performFullScreen() {
        HostRecord.record("MainUtils.performFullScreen()");
    }
}
