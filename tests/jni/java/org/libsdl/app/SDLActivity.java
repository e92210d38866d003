package org.libsdl.app;

import android.content.Context;

/** Stands in for SDL's activity, on which the host's Main stands: its static getContext(). */
public class SDLActivity {
    /** The app's context as SDL hands it out; null: no context yet. */
    public static Context context = null;

    protected SDLActivity() {}

    public static Context getContext() {
        return context;
    }
}
