/*
 * Builds a row of tabs with one selected at a time and separate pictures for the first, the middle
 * ones and the last. Selecting goes through model_, which this class observes: on a change it
 * repaints the old and the new tab and then tells the delegate. A tab's tag is its index, and the
 * lookup, the layout and the choice of picture rely on that.
 */
#include "ui/widgets/ZuGameTab.h"

namespace {

constexpr std::string_view firstTab = "yj_jiangli_01.png";
constexpr std::string_view middleTab = "yj_zhong_01.png";

// A tab that was selected once overlaps its neighbours.
constexpr int lowerZ = 1;
constexpr int upperZ = 2;

int widthOf(std::string_view picture) {
    return static_cast<int>(pictureSize(picture).width);
}

}  // namespace

ZuGameTab::ZuGameTab(ZuGameTabDelegate* delegate, std::vector<std::string> captionPictures)
    : delegate_(delegate), captionPictures_(std::move(captionPictures)) {
    model_.AddObserver(this);
}

bool ZuGameTab::init() {
    // The pictures and the layout need a first and a last tab that are not the same.
    if (count() < 2) return false;
    initTabs();
    return true;
}

void ZuGameTab::initTabs() {
    for (int index = 0; index < count(); ++index) {
        auto* tab = add(Button::create(getBtnPic(index, false)), {.z = lowerZ, .tag = index});
        tab->setTitle(Sprite::create(captionPictures_[index]));
        tab->setZoomOnTouch(false);
        tab->onClick({this, &ZuGameTab::buttonCallBack});
        model_.AddRadioItem(tab);
    }
}

Size ZuGameTab::naturalSize() const {
    return {2 * widthOf(firstTab) + (count() - 2) * widthOf(middleTab), pictureSize(middleTab).height};
}

void ZuGameTab::setContentSize(Size size) {
    Sprite::setContentSize(size);
    layout();
}

void ZuGameTab::layout() {
    const int edgeExtra = widthOf(firstTab) - widthOf(middleTab);
    // With four tabs, pictures 120 wide at the edges and 100 between, a width of 440 gives (440 -
    // 2 * 20) / 4 = 100, and the edge tabs get 20 more. The division drops any remainder, which
    // stays free at the right.
    const int middleWidth = (static_cast<int>(width()) - 2 * edgeExtra) / count();
    float left = 0;
    for (Button* tab : model_.items()) {
        const bool atEdge = tab->tag() == 0 || tab->tag() == count() - 1;
        tab->setContentSize({middleWidth + (atEdge ? edgeExtra : 0), height()});
        tab->place({.at = {left, 0}, .anchor = Anchor::bottomLeft});
        left += tab->width();
    }
}

void ZuGameTab::Select(int index) {
    if (auto* tab = childByTag<Button>(index)) model_.SetSelect(tab);
}

void ZuGameTab::RadioSelectChanged(Button* selected, Button* previous, bool hadSelection) {
    // The first selection has no earlier tab to repaint.
    if (hadSelection && previous) showAs(previous, false);
    showAs(selected, true);
    if (delegate_) delegate_->SelectChanged(selected->tag());
}

void ZuGameTab::showAs(Button* tab, bool selected) const {
    tab->setBackground(getBtnPic(tab->tag(), selected));
    // The selected tab is disabled, so a tap cannot select it a second time.
    tab->setEnabled(!selected);
    tab->setZOrder(selected ? lowerZ : upperZ);
}

std::string_view ZuGameTab::getBtnPic(int index, bool selected) const {
    if (index == 0) return selected ? "yj_jiangli_perss.png" : firstTab;
    if (index == count() - 1) return selected ? "yj_xitong_press.png" : "yj_xitong_01.png";
    return selected ? "yj_zhong_press.png" : middleTab;
}
