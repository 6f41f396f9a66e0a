#include "ui/widgets/RichTextEx.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/core/Utf8.h"

namespace {

Colour colourFromHex(std::string_view digits) {
    const auto value = std::min(std::strtoull(std::string{digits}.c_str(), nullptr, 16), 0xFFFFFFFFULL);
    const auto byte = [value](int shift) { return static_cast<int>(value >> shift & 0xFF); };
    return {byte(24), byte(16), byte(8), byte(0)};
}

Node* tinted(Node* node, const RichElementEx& element) {
    node->setColour(element.getTextColor());
    node->setOpacity(element.getOpacity());
    return node;
}

/// How wide a label is that shows a text from any of its characters on, found for all of them in one pass, so that
/// cutting a long text into many rows does not measure what is left of it again for each row. Summed in double, a
/// width differs from the label's own sum, if at all, by far less than the pixel that both are rounded up to.
class TailWidths {
public:
    TailWidths(std::u32string_view text, const Font& font)
        : sums_(text.size() + 1), lineEnds_(text.size() + 1, text.size()), widestBelow_(text.size() + 1, 0) {
        for (std::size_t i = 0; i < text.size(); ++i) sums_[i + 1] = sums_[i] + font.advance(text[i]);
        float widest = 0;
        for (std::size_t i = text.size(); i-- > 0;) {
            const bool endsLine = text[i] == '\n';
            if (endsLine)
                widest = std::max(widest, std::ceil(font.width(text.substr(i + 1, lineEnds_[i + 1] - i - 1))));
            lineEnds_[i] = endsLine ? i : lineEnds_[i + 1];
            widestBelow_[i] = endsLine ? widest : widestBelow_[i + 1];
        }
    }

    /// As a label measures itself: its widest line, rounded up.
    float from(std::size_t start) const {
        const std::size_t end = lineEnds_[start];
        const auto firstLine = static_cast<float>(sums_[end] - sums_[start]);
        return std::max({0.F, std::ceil(firstLine), widestBelow_[start]});
    }

private:
    std::vector<double> sums_;
    /// Where the line that holds a character ends, and how wide the widest of the lines after that one is.
    std::vector<std::size_t> lineEnds_;
    std::vector<float> widestBelow_;
};

}  // namespace

/// One pass of the layout: fills rows from left to right, then stacks them.
class RichTextEx::Rows {
public:
    explicit Rows(float width) : width_(width) { startRow(); }

    void addNode(Node* node) {
        if (node->width() > remaining_) startRow();
        append(node);
    }

    /// Cuts where the share of characters equals the share of the width that is left.
    void addText(const RichElementTextEx& element) {
        const std::u32string text = utf8::decode(element.getString());
        const TailWidths widths{text, Font{element.style()}};
        for (std::size_t start = 0;; startRow()) {
            const std::u32string_view rest = std::u32string_view{text}.substr(start);
            const float width = widths.from(start);
            const float overflow = remaining_ - width;
            if (overflow >= 0) return append(tinted(element.makeNode(utf8::encode(rest)), element));

            const float share = width > 0 ? std::max(0.F, 1 + overflow / width) : 0;
            auto count = static_cast<std::size_t>(static_cast<float>(rest.size()) * share);
            // A row always takes one character, or a narrow widget would never be done.
            if (rows_.back().empty()) count = std::max<std::size_t>(count, 1);
            if (count > 0) append(tinted(element.makeNode(utf8::encode(rest.substr(0, count))), element));
            start += count;
            if (start >= text.size()) return;
        }
    }

    /// Returns the size that the rows take.
    Size stackInto(Node& container, float verticalSpace) const {
        Size used;
        for (auto row = rows_.rbegin(); row != rows_.rend(); ++row) {
            Size taken;
            for (Node* node : *row) {
                container.add(node, {.at = {taken.width, used.height}, .anchor = Anchor::bottomLeft});
                taken = {taken.width + node->width(), std::max(taken.height, node->height())};
            }
            used = {std::max(used.width, taken.width), used.height + taken.height + verticalSpace};
        }
        return used;
    }

private:
    void startRow() {
        rows_.emplace_back();
        remaining_ = width_;
    }

    void append(Node* node) {
        rows_.back().push_back(node);
        remaining_ -= node->width();
    }

    float width_;
    float remaining_ = 0;
    std::vector<std::vector<Node*>> rows_;
};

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
    if (!opens && !markup.starts_with("</color")) return markup.substr(1);

    const std::size_t end = markup.find('>');
    const std::size_t equals = markup.find('=');
    const bool isMalformed = end == std::string_view::npos || (opens && equals > end);
    if (isMalformed) return {};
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
    removeElement(std::find(elements_.begin(), elements_.end(), element) - elements_.begin());
}

void RichTextEx::ignoreContentAdaptWithSize(bool ignore) {
    dirty_ = dirty_ || ignore != adaptsToContent();
    setAdaptsToContent(ignore);
}

void RichTextEx::formatText() {
    if (!std::exchange(dirty_, false)) return;
    container_->removeAllChildren();

    const bool oneRow = adaptsToContent();
    Rows rows{oneRow ? std::numeric_limits<float>::infinity() : customSize().width};
    for (const RichElementEx* element : elements_) {
        if (const auto* text = dynamic_cast<const RichElementTextEx*>(element)) {
            rows.addText(*text);
        } else {
            rows.addNode(oneRow ? tinted(element->makeNode(), *element) : element->makeNode());
        }
    }
    const Size used = rows.stackInto(*container_, oneRow ? 0 : verticalSpace_);
    container_->setContentSize({oneRow ? used.width : customSize().width, used.height});
    setContentSize({customSize().width, used.height});
}

void RichTextEx::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (!isEnabled()) return;
    formatText();
    Widget::visit(renderer, parentToWorld);
}
