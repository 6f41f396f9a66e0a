#include "Utils/WideString.h"

#include <bit>
#include <cstdint>
#include <istream>
#include <ostream>

std::wstring utf8toWStr(std::string_view text) {
    std::wstring wide;
    wchar_t unfinished = 0;
    int bytesToCome = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const int ones = std::countl_one(byte);
        if (ones == 0) {
            if (bytesToCome > 0) wide += L'\0';
            wide += static_cast<wchar_t>(byte);
            bytesToCome = 0;
        } else if (ones == 1 && bytesToCome > 0) {
            unfinished = unfinished << 6 | (byte & 0x3F);
            if (--bytesToCome == 0) wide += unfinished;
        } else if (ones >= 2 && ones <= 4) {
            unfinished = byte & (0x7F >> ones);
            bytesToCome = ones - 1;
        } else {
            wide += L'\0';
            bytesToCome = 0;
        }
    }
    if (bytesToCome > 0) wide += L'\0';
    return wide;
}

void utf8toWStr(std::wstring& wide, std::string_view text) {
    wide = utf8toWStr(text);
}

std::string wstrToUtf8(std::wstring_view wide) {
    std::string text;
    for (const wchar_t c : wide) {
        const auto point = std::bit_cast<std::uint32_t>(c);
        if (point < 0x80 || point > 0x10FFFF) {
            text += point < 0x80 ? static_cast<char>(point) : '?';
            continue;
        }
        int following = point < 0x800 ? 1 : point < 0x10000 ? 2 : 3;
        text += static_cast<char>(0xFF80U >> following | point >> 6 * following);
        while (following-- > 0) text += static_cast<char>(0x80 | (point >> 6 * following & 0x3F));
    }
    return text;
}

void wstrToUtf8(std::string& text, std::wstring_view wide) {
    text = wstrToUtf8(wide);
}

std::ostream& operator<<(std::ostream& stream, const std::wstring& wide) {
    return stream << wstrToUtf8(wide);
}

std::istream& operator>>(std::istream& stream, std::wstring& wide) {
    if (std::string word; stream >> word) wide = utf8toWStr(word);
    return stream;
}
