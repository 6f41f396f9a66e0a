package com.zu.game.reefrun;

import com.zu.game.utils.JavaCallJni;

/**
 * The app's activity: the desktop program tells it of the window's life, and the game reaches the store channel (QiHu)
 * through it. Both call on the engine's thread. Like a real store, it answers later, never inside the call.
 */
public final class GameActivity {
    private static final double FEN_PER_YUAN = 100;

    private GameActivity() {}

    public static boolean loadLibrary(String path) {
        try {
            System.load(path);
            return true;
        } catch (UnsatisfiedLinkError problem) {
            System.err.println(problem.getMessage());
            return false;
        }
    }

    public static void onStart() {
        EngineThread.setRunning(true);
    }

    public static void onStop() {
        EngineThread.setRunning(false);
    }

    public static void onWindowFocusChanged(boolean hasFocus) {
        JavaCallJni.handleOnWindowFocusChanged(hasFocus);
    }

    public static String androidGetPackageName() {
        return GameActivity.class.getPackageName();
    }

    public static void QiHuSdkLogin() {
        String userId = Identity.storeUserId();
        String token = Identity.storeToken();
        if (userId.isEmpty() || token.isEmpty()) {
            EngineThread.post(JavaCallJni::LoginCancel);
        } else {
            EngineThread.post(() -> JavaCallJni.LoginOwnServer(userId, token, "", ""));
        }
    }

    public static void QiHuSdkPay(
            String fen, String orderId, String reportAddress, String userId, String playerId, String goodsName,
            String nickname) {
        if (!fen.matches("[0-9]{1,9}")) {
            PayKit.fail("the amount is no number");
            return;
        }
        double yuan = Integer.parseInt(fen) / FEN_PER_YUAN;
        PayKit.pay(reportAddress, orderId, fen, () -> JavaCallJni.PaySucceed(goodsName, 1, yuan));
    }

    /** As a store's exit dialog does, it asks first. */
    public static void QiHuSdkExit() {
        Desktop.ask("鱼儿还在等您，确定要离开游戏吗？", true, JavaCallJni::ExitGame);
    }
}
