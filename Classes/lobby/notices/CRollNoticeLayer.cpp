#include "lobby/notices/CRollNoticeLayer.h"

#include "engine/scene/ClipBox.h"
#include "ui/Ui.h"

namespace {

constexpr float pointsPerSecond = 50;
/// Keeps the text off the strip's round ends.
constexpr float endMargin = 14;
/// The line rolls by, so it may be as long as it likes.
constexpr float anyLength = 0;

Colour colourNamed(std::string_view name) {
    if (name == "#ffff00") return ui::yellow;
    if (name == "#9900fe") return {153, 0, 254};
    if (name == "#ff0000") return ui::red;
    if (name == "#00ff00") return {0, 255, 0};
    if (name == "#00ffcc") return {0, 255, 204};
    return Colour::white;
}

/// The pieces side by side, about the line y = 0.
Node* lineOf(const Msg& notice) {
    auto* line = Node::create();
    float length = 0;
    for (const Content& piece : notice.content) {
        auto* label = ui::label(piece.text, 23, colourNamed(piece.color));
        ui::fitToFrame(label, {anyLength, 0});
        length += line->add(label, {.at = {length, 0}, .anchor = Anchor::left})->width();
    }
    line->setContentSize({length, 0});
    return line;
}

}  // namespace

bool CRollNoticeLayer::init() {
    if (notices_.empty()) return false;
    strip_ = add(Sprite::create("x_dikuang.png"), {.at = {width() / 2, height() * 0.8F - 8}, .anchor = Anchor::bottom});
    window_ = strip_->add(ClipBox::create({strip_->width() - 2 * endMargin, strip_->height()}), {.at = {endMargin, 0}});
    roll(notices_.front());
    return true;
}

void CRollNoticeLayer::roll(const Msg& notice) {
    window_->removeAllChildren();
    Node* line = window_->add(lineOf(notice), {.at = {strip_->width() - endMargin, strip_->height() / 2}});
    const float distance = strip_->width() + line->width();
    line->run(act::sequence(act::moveBy(distance / pointsPerSecond, {-distance, 0}),
                            act::call(this, &CRollNoticeLayer::runActionEndCallBack)));
}

void CRollNoticeLayer::runActionEndCallBack() {
    if (++current_ < notices_.size()) return roll(notices_[current_]);
    onFinished_();
    removeFromParent();
}
