package com.zu.game.reefrun;

import com.zu.game.utils.JavaCallJni;
import java.io.IOException;
import java.net.HttpURLConnection;
import java.net.Proxy;
import java.net.URI;
import java.net.URLEncoder;
import java.nio.charset.StandardCharsets;

/**
 * Moves play money only: an order is paid once the game's own web server has accepted the report of it. Every payment
 * is answered exactly once, on the engine's thread: with the caller's answer, or with {@code PayCancel}.
 */
public final class PayKit {
    private static final int TIMEOUT_MILLIS = 10_000;

    private PayKit() {}

    public static void pay(String reportAddress, String orderId, String amount, Runnable onPaid) {
        String joint = reportAddress.contains("?") ? "&" : "?";
        report(reportAddress + joint + "order_id=" + encoded(orderId) + "&amount=" + encoded(amount), onPaid);
    }

    public static void report(String address, Runnable onPaid) {
        URI target = WebAddress.parse(address).orElse(null);
        if (target == null || !WebAddress.serverOf(target).equalsIgnoreCase(Desktop.webServer())) {
            fail("the report address is not on the game's web server");
            return;
        }
        Thread reporter = new Thread(() -> send(target, onPaid), "pay kit");
        reporter.setDaemon(true);
        reporter.start();
    }

    static void fail(String reason) {
        Desktop.log("payment failed: " + reason);
        EngineThread.post(JavaCallJni::PayCancel);
    }

    private static void send(URI target, Runnable onPaid) {
        try {
            int status = statusOf(target);
            if (status / 100 == 2) {
                EngineThread.post(onPaid);
            } else {
                fail("HTTP status " + status);
            }
        } catch (IOException | RuntimeException problem) {
            fail(problem.getClass().getSimpleName());
        }
    }

    private static int statusOf(URI target) throws IOException {
        HttpURLConnection connection = (HttpURLConnection) target.toURL().openConnection(Proxy.NO_PROXY);
        try {
            // A redirect could lead anywhere.
            connection.setInstanceFollowRedirects(false);
            connection.setConnectTimeout(TIMEOUT_MILLIS);
            connection.setReadTimeout(TIMEOUT_MILLIS);
            connection.setRequestProperty("Connection", "close");
            return connection.getResponseCode();
        } finally {
            connection.disconnect();
        }
    }

    private static String encoded(String text) {
        return URLEncoder.encode(text, StandardCharsets.UTF_8);
    }
}
