package com.zu.game.reefrun;

import java.io.IOException;
import java.lang.ProcessBuilder.Redirect;

/** Stands in for the in-app web view: hands pages to the desktop's opener, with no shell in between. */
public final class Browser {
    private Browser() {}

    public static void open(String address) {
        WebAddress.parse(address).ifPresentOrElse(
                page -> launchOpener(page.toASCIIString()), () -> Desktop.log("not a web address: " + address));
    }

    private static void launchOpener(String page) {
        Runnable showAddress = () -> Desktop.tellPlayer("请在浏览器中打开\n" + page);
        try {
            Process opener = new ProcessBuilder(System.getProperty("reefrun.opener"), page)
                    .redirectOutput(Redirect.DISCARD)
                    .redirectError(Redirect.DISCARD)
                    .start();
            opener.onExit().thenAccept(ended -> {
                if (ended.exitValue() != 0) EngineThread.post(showAddress);
            });
        } catch (IOException noOpener) {
            showAddress.run();
        }
    }
}
