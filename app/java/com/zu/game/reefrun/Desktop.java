package com.zu.game.reefrun;

/** What a phone's system would provide, and here the desktop program does. For the engine's thread, unless noted. */
public final class Desktop {
    private Desktop() {}

    /** From any thread. */
    static native void log(String line);

    /** From any thread: has {@link EngineThread#runNext} called once, at the start of the next frame. */
    static native void wakeEngineThread();

    /** A file in the app's writable folder; empty when there is none. */
    static native String readFile(String name);

    static native boolean writeFile(String name, String text);

    /** The web server that the game sends its orders to, as "host:port". */
    static native String webServer();

    public static native void tellPlayer(String message);

    /**
     * Asks in the game's own dialog, and runs {@code onConfirmed} on the engine's thread, after this call, only if the
     * player confirms. One that may be declined closes with its close button or the Back key; one that may not stays
     * until its button is pressed.
     */
    public static void ask(String question, boolean mayDecline, Runnable onConfirmed) {
        confirmation = onConfirmed;
        showQuestion(question, mayDecline);
    }

    /** The dialog's button. */
    static void confirmed() {
        Runnable answer = confirmation;
        confirmation = null;
        if (answer != null) EngineThread.post(answer);
    }

    private static Runnable confirmation;

    private static native void showQuestion(String question, boolean mayDecline);

    public static native void keepScreenOn(boolean on);
}
