// Text as code points. Whatever is not valid UTF-8 reads as U+FFFD, one for each bad byte.
#pragma once

#include <string>
#include <string_view>

namespace engine::utf8 {

inline constexpr char32_t replacement = 0xFFFD;

std::u32string decode(std::string_view text);
/// The same into a string whose memory is used again.
void decode(std::string_view text, std::u32string& points);
std::string encode(std::u32string_view text);

}  // namespace engine::utf8
