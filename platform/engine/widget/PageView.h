// Pages of the view's size side by side; a drag turns to the next or falls back. Anchored at its centre.
#pragma once

#include <sigc++/signal.h>

#include "engine/widget/ScrollView.h"

namespace engine {

class PageView : public ScrollView {
public:
    static PageView* create(Size size) { return make<PageView>(size); }
    explicit PageView(Size size);

    /// A new, empty page at the end, for the caller to fill.
    Node* addPage();
    int pageCount() const { return static_cast<int>(container()->children().size()); }
    int currentPage() const { return currentPage_; }
    /// Stays within the pages that there are. A duration of zero shows the page at once.
    void scrollToPage(int page, float duration = 0.25F);

    sigc::signal<void(int page)> onPageTurned;

    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }

private:
    int currentPage_ = 0;
};

}  // namespace engine
