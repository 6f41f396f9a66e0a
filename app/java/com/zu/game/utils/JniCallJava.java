package com.zu.game.utils;

/** Questions that the game can ask by name, answered with a number or a text. */
public final class JniCallJava {
    private JniCallJava() {}

    public static int getRuntimeVersion() {
        return Runtime.version().feature();
    }

    public static String getChannel() {
        return JavaCallJni.getGameChannel();
    }

    /** Null when there is no such property. */
    public static String getSystemProperty(String name) {
        return System.getProperty(name);
    }
}
