package com.zu.game.reefrun;

import java.net.URI;
import java.net.URISyntaxException;
import java.util.Optional;

/** Addresses come from servers and settings, and only well-formed http and https ones are ever acted on. */
final class WebAddress {
    private WebAddress() {}

    static Optional<URI> parse(String text) {
        try {
            URI uri = new URI(text);
            boolean isWeb = "http".equalsIgnoreCase(uri.getScheme()) || isSecure(uri);
            return isWeb && uri.getHost() != null ? Optional.of(uri) : Optional.empty();
        } catch (URISyntaxException malformed) {
            return Optional.empty();
        }
    }

    /** As "host:port". */
    static String serverOf(URI uri) {
        int usualPort = isSecure(uri) ? 443 : 80;
        return uri.getHost() + ":" + (uri.getPort() < 0 ? usualPort : uri.getPort());
    }

    private static boolean isSecure(URI uri) {
        return "https".equalsIgnoreCase(uri.getScheme());
    }
}
