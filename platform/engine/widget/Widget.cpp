/*
 * Keeps the caller's size apart from the one in effect: both setters store their choice, and
 * refreshSize applies it before calling onSizeChanged.
 */
#include "engine/widget/Widget.h"

namespace engine {

Widget::Widget() {
    Node::setAnchorPoint(Anchor::centre);
}

void Widget::setContentSize(Size size) {
    customSize_ = size;
    refreshSize();
}

void Widget::setAdaptsToContent(bool adapts) {
    adaptsToContent_ = adapts;
    refreshSize();
}

void Widget::refreshSize() {
    Node::setContentSize(adaptsToContent_ ? naturalSize() : customSize_);
    onSizeChanged();
}

}  // namespace engine
