/*
 * Text helpers for splitting, trimming, colours, URL escapes, times and versions. Colours,
 * `Replace` and version comparison are built on `split`, while colours and URL decoding share
 * `hexByte`. Letters and digits are tested by ASCII range, so the locale has no effect on them.
 */
#include "Utils/StringUtil.h"

#include <iomanip>
#include <sstream>

#include "Utils/Formatting.h"
#include "Utils/Numbers.h"
#include "common/Texts.h"

namespace {

constexpr std::string_view whiteSpace = " \t\n\v\f\r";
constexpr std::string_view hexDigits = "0123456789ABCDEF";

bool isBetween(char c, char first, char last) {
    return c >= first && c <= last;
}

// The caller must make sure that two characters are there. "7F" gives 7 * 16 + 15 = 127. A
// character that is no hex digit counts as -1, and the mask still keeps the result within 0 to
// 255.
int hexByte(std::string_view digits) {
    return (StringUtil::HexChar2Dec(digits[0]) * 16 + StringUtil::HexChar2Dec(digits[1])) & 0xFF;
}

// Limits the fraction to 0 to 1 and rounds down, so "0.5" gives 127 and "3" gives 255.
int fractionOf255(std::string_view text) {
    const double fraction = leadingDouble(text);
    return fraction > 0 ? static_cast<int>(std::min(fraction, 1.0) * 255) : 0;
}

}  // namespace

std::vector<std::string> StringUtil::split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    split(text, separator, pieces);
    return pieces;
}

// Appends to `pieces` without clearing it, and adds at least one piece even for empty text. Empty
// pieces are kept: "a,,b" gives "a", "" and "b". An empty separator is found at every position
// without using up any text, so the loop is skipped and the text stays whole.
void StringUtil::split(std::string_view text, std::string_view separator, std::vector<std::string>& pieces) {
    while (!separator.empty()) {
        const auto end = text.find(separator);
        if (end == std::string_view::npos) break;
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
}

// Takes three forms: "#FF8000" gives 255, 128, 0; "255,128,0" gives the same; and "f1,0.5,0" has
// fractions and gives 255, 127, 0. Too few digits or pieces give red, and whatever follows the
// third channel is ignored.
engine::Colour StringUtil::getColor3BWithString(std::string_view text) {
    constexpr engine::Colour red{255, 0, 0};
    if (text.starts_with('#')) {
        if (text.size() < 7) return red;
        return {hexByte(text.substr(1)), hexByte(text.substr(3)), hexByte(text.substr(5))};
    }

    const bool fractions = text.starts_with('F') || text.starts_with('f');
    const auto pieces = split(text.substr(fractions ? 1 : 0), ",");
    if (pieces.size() < 3) return red;
    const auto channel = fractions ? fractionOf255 : leadingInt;
    return {channel(pieces[0]), channel(pieces[1]), channel(pieces[2])};
}

// The whole text must match, in either case: "TRUE" is true, but "true " with a space gives the
// fallback.
bool StringUtil::getBoolWithString(std::string_view text, bool fallback) {
    const auto word = getLowString(std::string{text});
    if (word == "true" || word == "1") return true;
    if (word == "false" || word == "0") return false;
    return fallback;
}

// Changes only A to Z, so the bytes of multi-byte UTF-8 characters pass through untouched.
std::string StringUtil::getLowString(std::string text) {
    for (char& c : text) {
        if (isBetween(c, 'A', 'Z')) c += 'a' - 'A';
    }
    return text;
}

std::string StringUtil::getUpString(std::string text) {
    for (char& c : text) {
        if (isBetween(c, 'a', 'z')) c -= 'a' - 'A';
    }
    return text;
}

// When all is white space the search returns `npos`, and erasing that many characters empties the
// text.
void StringUtil::lTrim(std::string& text) {
    text.erase(0, text.find_first_not_of(whiteSpace));
}

// When nothing but white space is found, `npos + 1` wraps to 0 and the whole text is erased.
void StringUtil::rTrim(std::string& text) {
    text.erase(text.find_last_not_of(whiteSpace) + 1);
}

void StringUtil::Trim(std::string& text) {
    rTrim(text);
    lTrim(text);
}

// Splits and joins again, so what `to` puts in is not searched: replacing "a" with "aa" ends. An
// empty `from` leaves the text as it is.
std::string StringUtil::Replace(std::string_view text, std::string_view from, std::string_view to) {
    return fmt::to_string(fmt::join(split(text, from), to));
}

// A time of -1 stands for now by the device's clock. A time that has no local form gives an empty
// string.
std::string StringUtil::FormatTime(const std::string& format, std::time_t time) {
    const auto local = localTime(time == -1 ? deviceSeconds() : time);
    if (!local) return {};
    std::ostringstream out;
    out << std::put_time(&*local, format.c_str());
    return out.str();
}

std::string StringUtil::FormatTimeSpanNormal(std::int64_t seconds) {
    return easy_timeStr(seconds);
}

// Gives the NUL character outside 0 to 15.
char StringUtil::Dec2HexChar(int value) {
    return value >= 0 && value < 16 ? hexDigits[static_cast<std::size_t>(value)] : '\0';
}

int StringUtil::HexChar2Dec(char digit) {
    if (isBetween(digit, '0', '9')) return digit - '0';
    if (isBetween(digit, 'a', 'f')) return digit - 'a' + 10;
    if (isBetween(digit, 'A', 'F')) return digit - 'A' + 10;
    return -1;
}

// Works by bytes, so a space becomes "%20" and a character of three bytes becomes three escapes.
// `kept` lists further characters to leave alone.
std::string StringUtil::EncodeURL(std::string_view text, std::string_view kept) {
    std::string encoded;
    for (const char c : text) {
        const bool isAlphanumeric = isBetween(c, '0', '9') || isBetween(c, 'a', 'z') || isBetween(c, 'A', 'Z');
        if (isAlphanumeric || kept.find(c) != std::string_view::npos) {
            encoded += c;
        } else {
            // Where `char` is signed, bytes from 0x80 up would be negative and have no hex digits
            // without this cast.
            const auto byte = static_cast<unsigned char>(c);
            encoded += {'%', Dec2HexChar(byte / 16), Dec2HexChar(byte % 16)};
        }
    }
    return encoded;
}

// A '%' with fewer than two characters after it is copied as it stands: "%41b" gives "Ab", and
// "50%" stays "50%". A '+' is not turned into a space.
std::string StringUtil::DecodeURL(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        const bool isEscape = text[0] == '%' && text.size() >= 3;
        decoded += isEscape ? static_cast<char>(hexByte(text.substr(1))) : text[0];
        text.remove_prefix(isEscape ? 3 : 1);
    }
    return decoded;
}

// The release decides first, and the build counts only between equal releases: "1.2-5" against
// "1.2-7" is `olderBuild`. A version without a build has build 0, so "1.2" and "1.2-0" are the
// same.
StringUtil::VersionOrder StringUtil::compareVersion(std::string_view a, std::string_view b) {
    const auto releaseAndBuild = [](std::string_view version) {
        const auto pieces = split(version, "-");
        return std::pair{leadingDouble(pieces[0]), pieces.size() > 1 ? leadingInt(pieces[1]) : 0};
    };
    const auto [releaseA, buildA] = releaseAndBuild(a);
    const auto [releaseB, buildB] = releaseAndBuild(b);
    if (releaseA != releaseB) return releaseA > releaseB ? newerRelease : olderRelease;
    if (buildA != buildB) return buildA > buildB ? newerBuild : olderBuild;
    return sameVersion;
}

// The same call with the same key turns the text back, as XOR undoes itself. Without a key the
// text is returned unchanged.
std::string StringUtil::encodeString(std::string text) {
    const auto key = setting("scrambler_key");
    if (key.empty()) return text;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The mask lies between 1 and 47, and the added 1 keeps it from being 0, which would leave
        // the byte as it was. The key character 'A' is 65, so its mask is 65 % 47 + 1 = 19, which
        // turns 'B' into 'Q'. A key shorter than the text is repeated.
        text[i] = static_cast<char>(text[i] ^ (static_cast<unsigned char>(key[i % key.size()]) % 47 + 1));
    }
    return text;
}
