/*
 * Shows the text, its placeholder or its masked form in a clipped label, and leaves editing to an
 * `InputBar` on the stage's overlay. A click leads to `beginEditing`, and the bar answers through
 * `finishEditing`, which stores the text before it tells the delegate. While `bar_` is set, no
 * second bar opens.
 */
#include "engine/widget/EditBox.h"

#include "engine/core/Utf8.h"
#include "engine/scene/ClipBox.h"
#include "engine/scene/Stage.h"
#include "engine/widget/InputBar.h"

namespace engine {
namespace {

constexpr float padding = 8;

}  // namespace

EditBox::EditBox(std::string_view background, Size size, EditBoxStyle style)
    : Button(background, size),
      style_(std::move(style)),
      textWindow_(add(ClipBox::create({}), {.at = {padding, 0}})),
      label_(textWindow_->add(Label::create("", {.size = style_.fontSize}), {.anchor = Anchor::left})) {
    setZoomOnTouch(false);
    onClick([this] { beginEditing(); });
    // While `Button` was being constructed, a virtual call could not reach this override, so the
    // window and label are laid out here.
    EditBox::onSizeChanged();
    setText("");
}

void EditBox::setText(std::string_view text) {
    std::u32string characters = utf8::decode(text);
    // With a limit of 5 and an emoji made of the fifth and sixth characters, four are kept rather
    // than half an emoji.
    if (style_.maxLength > 0 && characters.size() > style_.maxLength)
        characters.resize(utf8::clusterStart(characters, style_.maxLength));
    text_ = utf8::encode(characters);
    label_->setText(text_.empty() ? style_.placeholder : InputBar::shownAs(characters, style_));
    label_->setColour(text_.empty() ? style_.placeholderColour : style_.colour);
}

void EditBox::beginEditing() {
    if (bar_ || !isOnStage()) return;
    if (delegate_) delegate_->onEditingBegan(this);
    // The delegate may just have taken the box off the stage.
    if (!isOnStage()) return;
    const auto finish = [this](const std::optional<std::string>& committed) { finishEditing(committed); };
    bar_ = Stage::get().overlay()->add(make<InputBar>(text_, style_, finish));
}

void EditBox::finishEditing(const std::optional<std::string>& committed) {
    bar_ = nullptr;
    if (committed && *committed != text_) {
        setText(*committed);
        if (delegate_) delegate_->onTextChanged(this);
    }
    if (delegate_) delegate_->onEditingEnded(this);
    if (delegate_ && committed) delegate_->onReturn(this);
}

void EditBox::onExit() {
    // The bar hangs from the overlay, not from the box, so it does not leave along with it.
    if (InputBar* bar = std::exchange(bar_, nullptr)) bar->removeFromParent();
    Button::onExit();
}

void EditBox::onSizeChanged() {
    Button::onSizeChanged();
    textWindow_->setContentSize({width() - 2 * padding, height()});
    label_->setPosition({0, height() / 2});
}

}  // namespace engine
