package com.nembrisk.android;

import java.util.ArrayList;
import java.util.List;
import org.libsdl.app.SDLActivity;

/** Stands in for the host activity, which stands on SDL's: records each call the game makes. */
public final class Main extends SDLActivity {
    private Main() {}

    public static void locateBannerAds(int placement, boolean show) {
        HostRecord.record("Main.locateBannerAds(" + placement + ", " + show + ")");
    }

    public static boolean hasBannerAds() {
        HostRecord.record("Main.hasBannerAds()");
        return HostRecord.bannerShown;
    }

    public static void showInterstitial() {
        HostRecord.record("Main.showInterstitial()");
    }

    public static boolean isAppInstalled() {
        HostRecord.record("Main.isAppInstalled()");
        return HostRecord.appInstalled;
    }

    public static void submitHighScore(String leaderboardId, int score) {
        HostRecord.record("Main.submitHighScore(" + HostRecord.quoted(leaderboardId) + ", " + score + ")");
    }

    public static void testInternetConnection() {
        HostRecord.record("Main.testInternetConnection()");
    }

    public static void showRateAppPrompt() {
        HostRecord.record("Main.showRateAppPrompt()");
    }

    public static void finishActivity() {
        HostRecord.record("Main.finishActivity()");
    }

    static native void onReceivedBannerAds();

    private static native void nativeInit(int width, int height);

    /** What the host's ad listener does when a banner has loaded. */
    public static void bannerArrived() {
        onReceivedBannerAds();
    }

    /**
     * What the host's ad listener does on the host's own threads: each of `threads` threads
     * reports `each` banners; returns once all of them have.
     */
    public static void bannersArriveOnOtherThreads(int threads, int each) throws InterruptedException {
        List<Thread> started = new ArrayList<>();
        for (int t = 0; t < threads; ++t) {
            Thread thread = new Thread(() -> {
                for (int i = 0; i < each; ++i) {
                    onReceivedBannerAds();
                }
            }, "host-ui-" + t);
            thread.start();
            started.add(thread);
        }
        for (Thread thread : started) {
            thread.join();
        }
    }

    /** What the host's renderer does when its surface is created. */
    public static void surfaceCreated(int width, int height) {
        nativeInit(width, height);
    }
}
