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

    public static native void keepScreenOn(boolean on);
}
