/*
 * Keeps the lit tab and the visible page in step through one radio model. A click goes to
 * `ShowLayer`, which selects the tab in the model; the model then calls `RadioSelectChanged`,
 * which lights the tab and switches the page.
 */
#include "activity/help/CyclopediaLayer.h"

#include "activity/help/CyclopediaPages.h"
#include "ui/widgets/SideTabs.h"

void CyclopediaLayer::initUI() {
    CUiBaseDialog::initUI();
    const std::vector titles{text("cyclopedia_fish"), text("cyclopedia_level")};
    tabs_ = panel()->add(SideTabs::create(titles, [this](int tab) { onButtonTickerClicked(tab); }), {.at = {12, 466}});
    for (const auto& tab : tabs_->children()) tabModel_.AddRadioItem(tab.get());
    // The order of the pages must match that of the titles, since a tab's tag serves as the page's
    // index.
    pages_ = panel()->add(SwitchLayer::create({FishCyclopediaLayer::create(), LevelCyclopediaLayer::create()}),
                          {.at = {195, 20}});
    // Comes last, because the selection it causes uses both `tabs_` and `pages_`.
    ShowLayer(0);
}

void CyclopediaLayer::ShowLayer(int index) {
    if (Node* tab = tabs_->tab(index)) tabModel_.SetSelect(tab);
}

void CyclopediaLayer::RadioSelectChanged(Node* selected, Node*, bool) {
    tabs_->light(selected->tag());
    pages_->switchTo(selected->tag());
}
