#include "engine/widget/RichText.h"

#include "engine/core/Utf8.h"
#include "engine/text/Wrapping.h"

namespace engine {
namespace {

/// Shows as much of the text as fits, and returns how many characters that is. A word or a number is cut only when
/// it has the row to itself.
std::size_t fillLabel(Label& label, std::u32string_view text, float room, bool beginsRow) {
    std::size_t fits = 0;
    for (std::size_t tooMany = text.size() + 1; fits + 1 < tooMany;) {
        const std::size_t middle = (fits + tooMany) / 2;
        label.setText(utf8::encode(text.substr(0, middle)));
        (label.width() <= room ? fits : tooMany) = middle;
    }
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
        for (std::u32string rest = utf8::decode(run.text); !rest.empty();) {
            auto* label = Label::create("", run.style);
            const std::u32string line = rest.substr(0, rest.find(U'\n'));
            std::size_t taken = fillLabel(*label, line, width - pen.x, pen.x == 0);
            if (taken == 0 && pen.x == 0 && !line.empty()) label->setText(utf8::encode(line.substr(0, ++taken)));

            rows->add(label, {.at = pen, .anchor = Anchor::topLeft});
            pen.x += label->width();
            rowHeight = std::max({rowHeight, label->height(), run.style.size});
            if (taken < rest.size()) startRow();
            rest.erase(0, taken == line.size() ? taken + 1 : taken);
        }
    }
    startRow();
    rows->setPosition({0, -pen.y});
    Widget::setContentSize({width, -pen.y});
}

}  // namespace engine
