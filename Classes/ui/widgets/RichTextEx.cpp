/*
 * Turns markup into a list of elements and lays them out in rows. The parse cuts the string at
 * tags and line breaks and makes each element in the style that holds at that point. Changes to
 * the list only set dirty_, and formatText() then rebuilds the nodes, at the latest when the
 * enabled widget is next drawn. The widget keeps its width and takes the height of its rows.
 */
#include "ui/widgets/RichTextEx.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "engine/core/Utf8.h"
#include "engine/text/Wrapping.h"

namespace {

Colour colourFromHex(std::string_view digits) {
    // All eight digits are needed: "FF000080" gives red 255 and alpha 128, but "FF0000" is read as
    // 00FF0000, which is green with alpha 0. Larger numbers are capped at FFFFFFFF.
    const auto value = std::min(std::strtoull(std::string{digits}.c_str(), nullptr, 16), 0xFFFFFFFFULL);
    const auto byte = [value](int shift) { return static_cast<int>(value >> shift & 0xFF); };
    return {byte(24), byte(16), byte(8), byte(0)};
}

Node* tinted(Node* node, const RichElementEx& element) {
    node->setColour(element.getTextColor());
    node->setOpacity(element.getOpacity());
    return node;
}

/// Stacks rows from the top, each from the left.
Size stack(const std::vector<std::vector<Node*>>& rows, Node& container, float verticalSpace) {
    Size used;
    // Heights count up from the bottom, so the last row is placed first.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        Size taken;
        for (Node* node : *row) {
            container.add(node, {.at = {taken.width, used.height}, .anchor = Anchor::bottomLeft});
            taken = {taken.width + node->width(), std::max(taken.height, node->height())};
        }
        // The space is added above each row, the top one included: two rows 30 and 20 high with a
        // space of 5 take 60.
        used = {std::max(used.width, taken.width), used.height + taken.height + verticalSpace};
    }
    return used;
}

}  // namespace

RichTextEx* RichTextEx::create(std::string_view markup, std::string fontFile, float fontSize, Size size) {
    auto* made = create();
    return made->initWithStr(markup, std::move(fontFile), fontSize, size) ? made : nullptr;
}

bool RichTextEx::initWithStr(std::string_view markup, std::string fontFile, float fontSize, Size size) {
    ignoreContentAdaptWithSize(false);
    setContentSize(size);
    child_index = 0;
    _set_fontSize = fontSize;
    _set_fontFile = std::move(fontFile);
    _set_textColor = Colour::white;
    parse(markup);
    formatText();
    return true;
}

void RichTextEx::parse(std::string_view markup) {
    while (!markup.empty()) {
        const std::size_t tag = std::min(markup.find('<'), markup.size());
        if (tag > 0) addRun(markup.substr(0, tag));
        if (tag == markup.size()) return;
        markup = applyTag(markup.substr(tag));
    }
}

/// A run that ends with a line break ends with two, since its empty last line is one as well.
void RichTextEx::addRun(std::string_view run) {
    for (std::size_t end = run.find('\n'); end != std::string_view::npos; end = run.find('\n')) {
        if (end > 0) pushBackElement(createWithSet(run.substr(0, end)));
        pushBackElement(createWithSet(""));
        run.remove_prefix(end + 1);
    }
    pushBackElement(createWithSet(run));
}

std::string_view RichTextEx::applyTag(std::string_view markup) {
    const bool opens = markup.starts_with("<color");
    // Only the "<" of another tag is dropped, so "<b>" shows as "b>". Dropping it is also what
    // moves the parse on.
    if (!opens && !markup.starts_with("</color")) return markup.substr(1);

    const std::size_t end = markup.find('>');
    const std::size_t equals = markup.find('=');
    const bool isMalformed = end == std::string_view::npos || (opens && equals > end);
    // A tag without ">", or an opening one without "=" before it, ends the parse, and the text
    // that follows is not shown.
    if (isMalformed) return {};
    // Colours do not nest: a closing tag goes back to white, not to the colour around it.
    _set_textColor = opens ? colourFromHex(markup.substr(equals + 1, end - equals - 1)) : Colour::white;
    return markup.substr(end + 1);
}

RichElementEx* RichTextEx::createWithSet(std::string_view text) {
    const Colour colour = _set_textColor.withAlpha(255);
    const int opacity = _set_textColor.a;
    if (!text.empty()) {
        return RichElementTextEx::create(++child_index, colour, opacity, std::string{text}, _set_fontFile,
                                         _set_fontSize);
    }
    // A node as wide as the widget fills a row by itself, which is what breaks the line. Its width
    // is fixed when the element is made.
    auto* wholeRow = Node::create();
    wholeRow->setContentSize({width(), 1});
    return RichElementCustomNodeEx::create(++child_index, colour, opacity, wholeRow);
}

void RichTextEx::insertElement(RichElementEx* element, std::size_t index) {
    if (!element) return;
    elements_.emplace(elements_.begin() + static_cast<std::ptrdiff_t>(std::min(index, elements_.size())), element);
    dirty_ = true;
}

void RichTextEx::removeElement(std::size_t index) {
    if (index >= elements_.size()) return;
    elements_.erase(elements_.begin() + static_cast<std::ptrdiff_t>(index));
    dirty_ = true;
}

void RichTextEx::removeElement(RichElementEx* element) {
    // An element that is not in the list gives the index size(), which the other overload ignores.
    removeElement(std::find(elements_.begin(), elements_.end(), element) - elements_.begin());
}

void RichTextEx::ignoreContentAdaptWithSize(bool ignore) {
    dirty_ = dirty_ || ignore != adaptsToContent();
    setAdaptsToContent(ignore);
}

void RichTextEx::formatText() {
    if (!std::exchange(dirty_, false)) return;
    // Custom nodes are used again below, so they have to leave the container first.
    container_->removeAllChildren();

    const bool oneRow = adaptsToContent();
    Flow flow;
    // Each element adds exactly one run to the flow, so a piece's run number is also its index
    // here and in elements_.
    std::vector<Node*> objects(elements_.size(), nullptr);
    for (std::size_t i = 0; i < elements_.size(); ++i) {
        if (const auto* text = dynamic_cast<const RichElementTextEx*>(elements_[i].get())) {
            flow.addText(utf8::decode(text->getString()), Font{text->style()});
        } else {
            objects[i] = oneRow ? tinted(elements_[i]->makeNode(), *elements_[i]) : elements_[i]->makeNode();
            flow.addObject(objects[i]->width());
        }
    }

    std::vector<std::vector<Node*>> rows;
    for (const Flow::Piece& piece : flow.wrap(oneRow ? std::numeric_limits<float>::infinity() : customSize().width)) {
        // Pieces come row by row from 0, so one whose row equals the number of rows so far starts
        // the next.
        if (piece.row == rows.size()) rows.emplace_back();
        const auto* text = dynamic_cast<const RichElementTextEx*>(elements_[piece.run].get());
        rows.back().push_back(text ? tinted(text->makeNode(utf8::encode(piece.text)), *text) : objects[piece.run]);
    }
    const Size used = stack(rows, *container_, oneRow ? 0 : verticalSpace_);
    container_->setContentSize({oneRow ? used.width : customSize().width, used.height});
    setContentSize({customSize().width, used.height});
}

void RichTextEx::visit(Renderer& renderer, const Transform& parentToWorld) {
    // A disabled widget is neither laid out nor drawn.
    if (!isEnabled()) return;
    formatText();
    Widget::visit(renderer, parentToWorld);
}
