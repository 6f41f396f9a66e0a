package com.zu.game.reefrun;

import java.security.SecureRandom;
import java.util.HexFormat;

/**
 * Who this device and its store user are: random, made once and kept in the data directory, so that two data
 * directories are two players. A value that cannot be kept is empty, because an account opened with it would be lost.
 */
public final class Identity {
    private Identity() {}

    public static String deviceCode() {
        return kept("device_code", 12);
    }

    static String storeUserId() {
        return kept("store_user", 12);
    }

    static String storeToken() {
        return kept("store_token", 16);
    }

    private static String kept(String name, int byteCount) {
        String file = "identity/" + name;
        String value = Desktop.readFile(file).strip();
        if (!value.isEmpty()) return value;

        byte[] bytes = new byte[byteCount];
        new SecureRandom().nextBytes(bytes);
        value = HexFormat.of().formatHex(bytes);
        if (Desktop.writeFile(file, value)) return value;
        Desktop.log("cannot write " + file);
        return "";
    }
}
