#include "engine/widget/RichText.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Utf8.h"
#include "engine/text/Wrapping.h"

namespace engine {
namespace {

/// The longest start of `text` that a label in `style` shows within `room`. It is measured as the label measures
/// itself, a character more at a time, so that a row costs what it holds rather than what is left of the text.
std::size_t longestFit(std::u32string_view text, const TextStyle& style, float room) {
    if (style.width > 0) return style.width <= room ? text.size() : 0;
    const Font font{style};
    float used = 0;
    std::size_t fits = 0;
    for (; fits < text.size(); ++fits) {
        used += font.advance(text[fits]);
        if (!(std::max(0.F, std::ceil(used)) <= room)) break;
    }
    return fits;
}

/// Shows as much of the text as fits, and returns how many characters that is. A word or a number is cut only when
/// it has the row to itself.
std::size_t fillLabel(Label& label, std::u32string_view text, float room, bool beginsRow) {
    std::size_t fits = longestFit(text, label.style(), room);
    // A full stop hangs over the edge rather than begin a row.
    if (fits < text.size() && room >= 0 && isClosingPunctuation(text[fits])) ++fits;

    std::size_t whole = fits;
    while (whole > 0 && whole < text.size() && !canBreakBetween(text[whole - 1], text[whole])) --whole;
    if (whole > 0 || !beginsRow) fits = whole;
    label.setText(utf8::encode(text.substr(0, fits)));
    return fits;
}

}  // namespace

RichText::RichText(const std::vector<Run>& runs, float width) {
    // Rows hang from the origin of `rows`, which moves to the top once the height is known.
    auto* rows = add(Node::create());
    Vec2 pen;
    float rowHeight = 0;
    const auto startRow = [&] { pen = {0, pen.y - std::exchange(rowHeight, 0.F)}; };

    for (const Run& run : runs) {
        const std::u32string text = utf8::decode(run.text);
        for (std::size_t start = 0; start < text.size();) {
            const std::size_t end = std::min(text.find(U'\n', start), text.size());
            std::u32string_view line = std::u32string_view{text}.substr(start, end - start);
            do {
                auto* label = Label::create("", run.style);
                std::size_t taken = fillLabel(*label, line, width - pen.x, pen.x == 0);
                if (taken == 0 && pen.x == 0 && !line.empty()) label->setText(utf8::encode(line.substr(0, ++taken)));

                rows->add(label, {.at = pen, .anchor = Anchor::topLeft});
                pen.x += label->width();
                rowHeight = std::max({rowHeight, label->height(), run.style.size});
                line.remove_prefix(taken);
                if (!line.empty() || end < text.size()) startRow();
            } while (!line.empty());
            start = end + 1;
        }
    }
    startRow();
    rows->setPosition({0, -pen.y});
    Widget::setContentSize({width, -pen.y});
}

}  // namespace engine
