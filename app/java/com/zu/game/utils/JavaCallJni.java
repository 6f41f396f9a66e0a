package com.zu.game.utils;

/** The game library's native entries. All but {@link #PayCancel} must be called on the engine's thread. */
public final class JavaCallJni {
    private JavaCallJni() {}

    public static native void ExitGame();

    public static native void handleOnWindowFocusChanged(boolean hasFocus);

    public static native String getGameChannel();

    /** The store's login succeeded. The game does not read the last two texts. */
    public static native void LoginOwnServer(String userId, String token, String name, String extra);

    /** The login of any other channel's kit succeeded. */
    public static native void SDKLogin(String userId, String playerId, String deviceCode, String packageName);

    public static native void LoginCancel();

    /** The store's payment succeeded. */
    public static native void PaySucceed(String item, int count, double yuan);

    /** The payment of any other kit succeeded. */
    public static native void getResultAfterPay(String result);

    public static native void PayCancel();
}
