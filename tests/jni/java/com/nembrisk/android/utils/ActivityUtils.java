package com.nembrisk.android.utils;

import com.nembrisk.android.HostRecord;

/** Stands in for the host's activity utilities. */
public final class ActivityUtils {
    private ActivityUtils() {}

    public static void openURL(String url) {
        HostRecord.record("ActivityUtils.openURL(" + HostRecord.quoted(url) + ")");
    }

    public static void sendFeedbackByMail(String subject) {
        HostRecord.record("ActivityUtils.sendFeedbackByMail(" + HostRecord.quoted(subject) + ")");
    }

    public static void openFacebookPage(String pageId) {
        HostRecord.record("ActivityUtils.openFacebookPage(" + HostRecord.quoted(pageId) + ")");
    }

    public static void openTwitterPage(String accountId) {
        HostRecord.record("ActivityUtils.openTwitterPage(" + HostRecord.quoted(accountId) + ")");
    }
}
