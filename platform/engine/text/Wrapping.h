// Where lines of text end. Chinese breaks between any two characters, except that closing punctuation never begins a
// line and opening punctuation never ends one; Latin words and numbers stay whole, and so does whatever a reader sees
// as one character, such as an emoji with its skin tone.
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

/// Runs of text in different fonts, with things that are not text among them, that wrap as one text would: a row ends
/// only where it could end in one text, also where two runs meet. Each character is measured once.
class Flow {
public:
    /// What of one run lies on one row. Rows are counted from zero, and every row has a piece.
    struct Piece {
        std::size_t run;
        std::size_t row;
        /// Empty on a row that holds nothing but the end of a line.
        std::u32string_view text;
    };

    void addText(std::u32string_view text, const Font& font);
    /// A row may end before and after it.
    void addObject(float width);

    /// In reading order. At a width of zero or less, each row holds one character.
    std::vector<Piece> wrap(float width) const;

private:
    struct Origin {
        std::size_t run;
        float advance;
    };

    std::u32string text_;
    std::vector<Origin> origins_;
    std::size_t runs_ = 0;
};

}  // namespace engine
