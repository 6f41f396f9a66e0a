// Text as code points, and the clusters of them that a reader sees as one character. Whatever is not valid UTF-8
// reads as U+FFFD, one for each bad byte.
#pragma once

#include <string>
#include <string_view>

namespace engine::utf8 {

inline constexpr char32_t replacement = 0xFFFD;

std::u32string decode(std::string_view text);
/// The same into a string whose memory is used again.
void decode(std::string_view text, std::u32string& points);
std::string encode(std::u32string_view text);

/// Whether a reader's character begins at `index`: not before a combining mark, a variation selector, a skin tone or
/// a joiner, nor after a joiner, nor inside the pair of letters that makes a flag. The end of the text begins one.
bool startsCluster(std::u32string_view text, std::size_t index);
/// Where the reader's character that holds `index` begins, and where the next one does.
std::size_t clusterStart(std::u32string_view text, std::size_t index);
std::size_t nextCluster(std::u32string_view text, std::size_t index);

}  // namespace engine::utf8
