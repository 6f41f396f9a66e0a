#include "engine/widget/RichText.h"

#include <algorithm>

#include "engine/core/Utf8.h"
#include "engine/text/Wrapping.h"

namespace engine {

RichText::RichText(const std::vector<Run>& runs, float width) {
    // A run in a box of its own keeps its box, and is placed whole.
    Flow flow;
    for (const Run& run : runs) {
        if (run.style.width > 0) {
            flow.addObject(run.style.width);
        } else {
            flow.addText(utf8::decode(run.text), Font{run.style});
        }
    }

    // Rows hang from the origin of `rows`, which moves to the top once the height is known.
    auto* rows = add(Node::create());
    Vec2 pen;
    float rowHeight = 0;
    std::size_t row = 0;
    for (const Flow::Piece& piece : flow.wrap(width)) {
        if (piece.row != row) {
            pen = {0, pen.y - std::exchange(rowHeight, 0.F)};
            row = piece.row;
        }
        const Run& run = runs[piece.run];
        auto* label = Label::create(run.style.width > 0 ? run.text : utf8::encode(piece.text), run.style);
        rows->add(label, {.at = pen, .anchor = Anchor::topLeft});
        pen.x += label->width();
        rowHeight = std::max({rowHeight, label->height(), run.style.size});
    }
    pen.y -= rowHeight;
    rows->setPosition({0, -pen.y});
    Widget::setContentSize({width, -pen.y});
}

}  // namespace engine
