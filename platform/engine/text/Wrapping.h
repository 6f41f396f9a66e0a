// Where lines of text end. Chinese breaks between any two characters, except that closing punctuation never begins a
// line and opening punctuation never ends one; Latin words and numbers stay whole.
#pragma once

#include <string>
#include <vector>

namespace engine {

class Font;

bool isClosingPunctuation(char32_t point);
bool canBreakBetween(char32_t before, char32_t after);

/// Lines end at newlines and, unless it is zero, at `width`. A word wider than that is cut between its letters.
std::vector<std::u32string_view> wrap(std::u32string_view text, const Font& font, float width);
/// The same into a list whose memory is used again.
void wrap(std::u32string_view text, const Font& font, float width, std::vector<std::u32string_view>& lines);

}  // namespace engine
