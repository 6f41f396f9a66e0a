// A silent button for the rows of a list. It passes its touch on to the scroll views around it, so a drag that starts
// on it scrolls the list and is not a click.
#pragma once

#include "engine/widget/ScrollView.h"
#include "ui/widgets/ZuGameButton.h"

class ScrollViewButton : public ZuGameButton {
public:
    /// A size of zero is the picture's own.
    static ScrollViewButton* create(std::string_view background, Size size = {}) {
        return make<ScrollViewButton>(background, size);
    }
    using ZuGameButton::ZuGameButton;

    /// For the owner's own use: touches find their scroll views by the parent chain.
    void setScrollView(ScrollView* view) { scrollView_ = view; }
    ScrollView* scrollView() const { return scrollView_; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    void passOn(void (ScrollView::*phase)(const Touch&), const Touch& touch);

    Weak<ScrollView> scrollView_;
    /// Found when the touch begins, since a cell that is dragged out of view leaves its table.
    std::vector<Weak<ScrollView>> around_;
    bool dragged_ = false;
};
