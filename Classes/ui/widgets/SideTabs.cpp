/*
 * Builds one button per title, stacked downwards, each of which reports its index to a copy of the
 * same handler. Lighting a tab repaints the whole column, so the one lit before needs no record.
 */
#include "ui/widgets/SideTabs.h"

#include "ui/Ui.h"

namespace {

constexpr std::string_view plainPicture = "qiehuan_anniu.png";
constexpr std::string_view litPicture = "qiehuan_anniu_press.png";

}  // namespace

SideTabs::SideTabs(const std::vector<std::string>& titles, const TapHandler& onTap) {
    for (int index = 0; index < std::ssize(titles); ++index) {
        auto* button = ui::button(plainPicture, ui::bitmapLabel("fonts/wentibang.fnt", titles[index]),
                                  [onTap, index] { onTap(index); });
        button->setZoomOnTouch(false);
        add(button, {.at = {0, -button->height() * index}, .anchor = Anchor::topLeft, .tag = index});
    }
}

void SideTabs::light(int index, int otherTitlesOpacity) {
    // The tags run from 0 without a gap, so the first missing tab ends the loop. An index that has
    // no tab, such as -1, leaves the whole column plain.
    for (int each = 0; Button* button = tab(each); ++each) {
        button->setBackground(each == index ? litPicture : plainPicture);
        button->title()->setOpacity(each == index ? 255 : otherTitlesOpacity);
    }
}
