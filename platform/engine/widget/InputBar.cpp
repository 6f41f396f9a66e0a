/*
 * Edits one line of text in a strip over the scene. Typed text, compositions and edit keys change
 * `text_`, `composition_` and `cursor_`, and `refresh` then updates the two labels and the caret
 * between them. `cursor_` counts decoded characters, not bytes. A tap outside the field or the
 * commit key hands `text_` to `finish_`, without a pending composition; cancelling hands over no
 * text at all.
 */
#include "engine/widget/InputBar.h"

#include "engine/action/Actions.h"
#include "engine/core/Utf8.h"
#include "engine/input/Input.h"
#include "engine/scene/ClipBox.h"

namespace engine {
namespace {

constexpr float stripHeight = 84;
constexpr float margin = 16;
constexpr float fontSize = 28;
constexpr float confirmWidth = 110;
constexpr Colour stripColour{10, 44, 82, 245};
constexpr Colour inkColour{16, 40, 70};

bool isControlCharacter(char32_t character) {
    return character < U' ' || character == U'\x7F';
}

}  // namespace

InputBar::InputBar(std::string_view text, EditBoxStyle style, Finish finish)
    : ColourLayer(Colour::black.withAlpha(90), std::nullopt),
      text_(utf8::decode(text)),
      cursor_(text_.size()),
      style_(std::move(style)),
      finish_(std::move(finish)) {
    setTouchMode(TouchMode::swallow);
    const float fieldHeight = stripHeight - 2 * margin;
    auto* strip = add(ColourLayer::create(stripColour, Size{width(), stripHeight}));

    // Any tap outside the field commits; this is the obvious place for one.
    auto* confirm = strip->add(ColourLayer::create({58, 170, 80}, Size{confirmWidth, fieldHeight}),
                               {.at = {width() - margin - confirmWidth, margin}});
    confirm->add(Label::create("确定", {.size = fontSize}), {.at = confirm->centre()});

    // At a width of 1000 the confirm button starts at 874 and the field is 842 wide, which leaves
    // a margin of 16 on either side of it.
    field_ = strip->add(ColourLayer::create({244, 250, 255}, Size{confirm->x() - 2 * margin, fieldHeight}),
                        {.at = {margin, margin}});
    auto* window = field_->add(ClipBox::create({field_->width() - margin, fieldHeight}), {.at = {margin / 2, 0}});
    line_ = window->add(Node::create(), {.at = {0, fieldHeight / 2}});
    beforeCursor_ = line_->add(Label::create("", {.size = fontSize, .colour = inkColour}), {.anchor = Anchor::left});
    afterCursor_ = line_->add(Label::create("", {.size = fontSize, .colour = inkColour}), {.anchor = Anchor::left});
    caret_ = line_->add(ColourLayer::create(inkColour, Size{2, fontSize}));
    // Shown for 0.5 seconds and hidden for 0.4; the fades of zero length switch at once.
    caret_->run(act::forever(act::sequence(act::delay(0.5), act::fadeOut(0), act::delay(0.4), act::fadeIn(0))));
    refresh();
}

// A password has one dot for each decoded character, so an emoji with a skin tone shows as two.
std::string InputBar::shownAs(std::u32string_view text, const EditBoxStyle& style) {
    return style.password ? utf8::encode(std::u32string(text.size(), U'•')) : utf8::encode(text);
}

void InputBar::onEnter() {
    ColourLayer::onEnter();
    // The field's place in the world is needed here, so this waits until the bar enters the scene.
    Input::get().beginTextEntry(*this, field_->worldBounds());
}

void InputBar::onExit() {
    Input::get().endTextEntry(*this);
    ColourLayer::onExit();
}

void InputBar::onTouchEnded(const Touch& touch) {
    // Judged by where the touch began, so a drag that starts in the field and slips out of it
    // keeps the bar open.
    if (!field_->containsWorldPoint(touch.start)) close(utf8::encode(text_));
}

void InputBar::insertText(std::string_view text) {
    std::u32string added = utf8::decode(text);
    // Done before the cut to length, so that dropped newlines and tabs take up no room.
    std::erase_if(added, isControlCharacter);
    // With 8 of 10 characters used there is room for 2, and a cluster that would fit only in part
    // is left out whole.
    if (style_.maxLength > 0) added.resize(utf8::clusterStart(added, style_.maxLength - text_.size()));
    text_.insert(cursor_, added);
    cursor_ += added.size();
    // What was inserted takes the place of the composition; this call also refreshes the line.
    setComposition("");
}

void InputBar::setComposition(std::string_view text) {
    composition_ = utf8::decode(text);
    refresh();
}

void InputBar::onEditKey(EditKey key) {
    if (!composition_.empty()) return;  // The input method is using the keys.
    switch (key) {
        case EditKey::backspace: {
            // At the start of the text this equals the cursor, so nothing is erased.
            const std::size_t start = previousCluster();
            text_.erase(start, cursor_ - start);
            cursor_ = start;
            break;
        }
        case EditKey::erase: text_.erase(cursor_, utf8::nextCluster(text_, cursor_) - cursor_); break;
        case EditKey::left: cursor_ = previousCluster(); break;
        case EditKey::right: cursor_ = utf8::nextCluster(text_, cursor_); break;
        case EditKey::home: cursor_ = 0; break;
        case EditKey::end: cursor_ = text_.size(); break;
        case EditKey::commit: return close(utf8::encode(text_));
        case EditKey::cancel: return close(std::nullopt);
    }
    refresh();
}

/// The keys move over and erase whole characters as a reader sees them, an emoji with its skin tone for one.
std::size_t InputBar::previousCluster() const {
    // With an emoji at 0 and its skin tone at 1, a cursor at 2 looks up the cluster that holds 1
    // and lands on 0.
    return cursor_ > 0 ? utf8::clusterStart(text_, cursor_ - 1) : 0;
}

void InputBar::close(const std::optional<std::string>& committed) {
    removeFromParent();
    finish_(committed);
}

// In a window 300 wide with the caret at 350, the line moves to 300 - 16 - 350 = -66, which puts
// the caret at 284. With the caret at 100 the sum is positive, so the line stays at 0.
void InputBar::refresh() {
    // The composition is only drawn at the cursor and never stored in `text_`, so an empty one is
    // enough to drop it.
    beforeCursor_->setText(shownAs(text_.substr(0, cursor_) + composition_, style_));
    afterCursor_->setText(shownAs(text_.substr(cursor_), style_));
    const float cursorX = beforeCursor_->width();
    afterCursor_->setPosition({cursorX, 0});
    caret_->setPosition({cursorX, -fontSize / 2});
    // A long text slides left to keep the caret in view.
    line_->setPosition({std::min(0.F, line_->parent()->width() - margin - cursorX), line_->y()});
}

}  // namespace engine
