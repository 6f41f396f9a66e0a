// Between UTF-8 and wide strings, whose characters are code points.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

/// A byte that belongs to no sequence, and a sequence that breaks off, read as the code point 0.
std::wstring utf8toWStr(std::string_view text);
void utf8toWStr(std::wstring& wide, std::string_view text);

/// What is beyond Unicode becomes "?".
std::string wstrToUtf8(std::wstring_view wide);
void wstrToUtf8(std::string& text, std::wstring_view wide);

std::ostream& operator<<(std::ostream& stream, const std::wstring& wide);
/// Reads one word.
std::istream& operator>>(std::istream& stream, std::wstring& wide);
