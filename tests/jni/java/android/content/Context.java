package android.content;

import java.io.File;

/** Stands in for the app's context: only its files folder, the app's internal storage. */
public class Context {
    private final File filesDir;

    public Context(File filesDir) {
        this.filesDir = filesDir;
    }

    public File getFilesDir() {
        return filesDir;
    }
}
