// Stateless helpers on byte strings.
#pragma once

#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Colour.h"
#include "engine/core/Format.h"

class StringUtil {
public:
    /// Of two versions such as "1.5-3", how the first stands to the second.
    enum VersionOrder { newerRelease = 0, olderRelease = 1, newerBuild = 2, olderBuild = 3, sameVersion = 4 };

    /// Every piece between separators, empty ones too: an empty text is one empty piece.
    static std::vector<std::string> split(std::string_view text, std::string_view separator);
    /// Appends those pieces.
    static void split(std::string_view text, std::string_view separator, std::vector<std::string>& pieces);

    /// Reads "255,128,0", "#ff8000" or "F1,0.5,0". Anything shorter is red.
    static engine::Colour getColor3BWithString(std::string_view text);
    static bool getBoolWithString(std::string_view text, bool fallback);

    static std::string getLowString(std::string text);
    static std::string getUpString(std::string text);
    static void lTrim(std::string& text);
    static void rTrim(std::string& text);
    static void Trim(std::string& text);
    static std::string Replace(std::string_view text, std::string_view from, std::string_view to);

    /// printf formatting in which "%@" stands for "%s".
    template <class... Args>
    static std::string Format(std::string_view format, const Args&... args) {
        return FormatAt(format, "%s", args...);
    }
    /// printf formatting in which "%@" stands for `at`.
    template <class... Args>
    static std::string FormatAt(std::string_view format, std::string_view at, const Args&... args) {
        return engine::formatted(Replace(format, "%@", at), args...);
    }
    /// strftime of the local time; -1 is now.
    static std::string FormatTime(const std::string& format, std::time_t time = -1);
    static std::string FormatTimeSpanNormal(std::int64_t seconds);

    /// The zero byte for a value that is no digit.
    static char Dec2HexChar(int value);
    /// -1 for a character that is no digit.
    static int HexChar2Dec(char digit);
    /// Percent-encodes every byte but ASCII letters, digits and those in `kept`.
    static std::string EncodeURL(std::string_view text, std::string_view kept = "./");
    static std::string DecodeURL(std::string_view text);

    static VersionOrder compareVersion(std::string_view a, std::string_view b);

    /// Scrambles bytes against a casual look; it is no encryption.
    static std::string encodeString(std::string text);
    static std::string decodeString(std::string text) { return encodeString(std::move(text)); }
};
