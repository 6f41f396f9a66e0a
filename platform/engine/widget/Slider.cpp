/*
 * Turns a value into the width of a clipping window over the fill and the place of the thumb, and
 * a finger's position back into a value. Both ways go through setValue, which keeps the range,
 * while the touch handler alone reports a change.
 */
#include "engine/widget/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ClipBox.h"
#include "engine/scene/Sprite.h"

namespace engine {

Slider::Slider(const Look& look, float minimum, float maximum)
    : minimum_(minimum),
      maximum_(std::max(minimum, maximum)),
      track_(Sprite::create(look.track)),
      fillWindow_(ClipBox::create({})),
      thumb_(Sprite::create(look.thumb)) {
    // The thumb overhangs both ends of the track, and can be taken there.
    Widget::setContentSize({track_->width() + thumb_->width(), std::max(track_->height(), thumb_->height())});
    add(track_, {.at = centre()});
    add(fillWindow_, {.at = {thumb_->width() / 2, 0}});
    // Centred on the whole track rather than on the window, so the fill stays put while the window
    // widens over it.
    fillWindow_->add(Sprite::create(look.fill), {.at = {track_->width() / 2, height() / 2}});
    add(thumb_);
    setValue(minimum);
}

void Slider::setValue(float value) {
    // NaN would pass through the clamp, so it is caught first.
    value_ = std::isnan(value) ? minimum_ : std::clamp(value, minimum_, maximum_);
    // An empty range would divide by zero.
    const float filled = maximum_ > minimum_ ? track_->width() * (value_ - minimum_) / (maximum_ - minimum_) : 0;
    fillWindow_->setContentSize({filled, height()});
    thumb_->setPosition({fillWindow_->x() + filled, height() / 2});
}

bool Slider::onTouchBegan(const Touch& touch) {
    if (!Control::onTouchBegan(touch)) return false;
    onTouchMoved(touch);
    return true;
}

void Slider::onTouchMoved(const Touch& touch) {
    const float before = value_;
    setValue(std::lerp(minimum_, maximum_, track_->toLocal(touch.location).x / track_->width()));
    if (value_ != before) sendActionsForControlEvents(ControlEvent::valueChanged);
}

}  // namespace engine
