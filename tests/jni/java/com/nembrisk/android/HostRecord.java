package com.nembrisk.android;

import android.content.Context;
import java.io.File;
import java.util.ArrayList;
import java.util.List;
import org.libsdl.app.SDLActivity;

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

    /** The folder the host's context names as its files folder; null: the host has no context. */
    public static void setFilesFolder(String folder) {
        SDLActivity.context = folder == null ? null : new Context(new File(folder));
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
        SDLActivity.context = null;
    }
}
