package com.nembrisk.android;

import java.util.ArrayList;
import java.util.List;

/** What the stand-in host classes were asked, in order, and what they answer. */
public final class HostRecord {
    private static final List<String> calls = new ArrayList<>();

    /** When set, every host method throws after it has recorded its call. */
    public static boolean throwing = false;
    public static boolean bannerShown = false;
    public static boolean appInstalled = false;
    public static String moreGamesLink = "";

    private HostRecord() {}

    public static void record(String call) {
        calls.add(call);
        if (throwing) {
            throw new IllegalStateException("host failure in " + call);
        }
    }

    public static String quoted(String text) {
        return text == null ? "null" : "\"" + text + "\"";
    }

    /** The calls since the last take, oldest first. */
    public static String[] takeCalls() {
        String[] taken = calls.toArray(new String[0]);
        calls.clear();
        return taken;
    }

    public static void reset() {
        calls.clear();
        throwing = false;
        bannerShown = false;
        appInstalled = false;
        moreGamesLink = "";
    }
}
