package com.zu.game.utils;

import com.zu.game.reefrun.Browser;
import com.zu.game.reefrun.Desktop;
import com.zu.game.reefrun.Identity;
import com.zu.game.reefrun.PayKit;

/** What the game asks of the device. It calls these by name, on the engine's thread. */
public final class JniUtils {
    private static final int NOT_INSTALLED = 0;

    private JniUtils() {}

    public static String androidGetHardwareNum() {
        return Identity.deviceCode();
    }

    public static String androidGetDeviceName() {
        return System.getProperty("os.name") + " " + System.getProperty("os.arch");
    }

    public static int isWxInstall() {
        return NOT_INSTALLED;
    }

    public static int isXinlangWeiboInstall() {
        return NOT_INSTALLED;
    }

    public static int isTencentWeiboInstall() {
        return NOT_INSTALLED;
    }

    public static void ScreenOn() {
        Desktop.keepScreenOn(true);
    }

    public static void Screenoff() {
        Desktop.keepScreenOn(false);
    }

    public static void openWeb(String address) {
        Browser.open(address);
    }

    /**
     * Only tells the player where the new version is: a desktop has no use for the package, so nothing is downloaded.
     * A version that may no longer be played keeps saying so, and its button ends the game.
     */
    public static void UpdateApk(String address, int forced, int version) {
        if (forced != 0) {
            Desktop.ask("当前版本已停止使用，请下载新版本 " + version + "：\n" + address + "\n点击确定退出游戏。", false,
                    JavaCallJni::ExitGame);
        } else {
            Desktop.tellPlayer("发现新版本 " + version + "，欢迎更新\n" + address);
        }
    }

    /** The iPay kit. */
    public static void LoveBackPay(
            String amount, String orderId, String reportAddress, String billingId, String playerId, String product) {
        PayKit.pay(reportAddress, orderId, amount, () -> JavaCallJni.getResultAfterPay(orderId));
    }

    public static void SWPay(
            String yuan, String orderId, String reportAddress, String billingId, String playerId, String goodsName) {
        LoveBackPay(yuan, orderId, reportAddress, billingId, playerId, goodsName);
    }

    /** Payment by phone bill: the address already names the order. */
    public static void SMSPay(String commitAddress) {
        PayKit.report(commitAddress, () -> JavaCallJni.getResultAfterPay(""));
    }
}
