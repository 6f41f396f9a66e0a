// A row of dots, one for each page, with the current page's lit.
#pragma once

#include "common/Prelude.h"

class PageControlDot : public Node {
public:
    static PageControlDot* create(std::string normalPicture, std::string_view selectedPicture) {
        return make<PageControlDot>(std::move(normalPicture), selectedPicture);
    }
    PageControlDot(std::string normalPicture, std::string_view selectedPicture)
        : normalPicture_(std::move(normalPicture)), selectedDot_(Sprite::create(selectedPicture)) {}

    /// Both ignore a number that is out of range.
    void setNumberOfPages(int pages);
    void setCurrentPage(int page);
    void setHidesForSinglePage(bool hides);
    Size sizeForNumberOfPages(int pages) const;

private:
    void placeDot(Sprite* dot, int page, int z);
    void updateVisibility() { setVisible(!hidesForSinglePage_ || pages_ != 1); }

    std::string normalPicture_;
    Retained<Sprite> selectedDot_;
    int pages_ = 0;
    int currentPage_ = 0;
    bool hidesForSinglePage_ = false;
};
