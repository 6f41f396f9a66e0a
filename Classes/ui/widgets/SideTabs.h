// The column of tabs down the left side of a window. It only reports taps, also those on the lit tab: the window that
// owns it decides which tab is lit.
#pragma once

#include "ui/widgets/ZuGameButton.h"

class SideTabs : public Node {
public:
    using TapHandler = std::function<void(int index)>;

    /// Is placed by the top left corner of its first tab.
    static SideTabs* create(const std::vector<std::string>& titles, const TapHandler& onTap) {
        return make<SideTabs>(titles, onTap);
    }
    SideTabs(const std::vector<std::string>& titles, const TapHandler& onTap);

    /// A tab's tag is its index. Null when there is no such tab.
    Button* tab(int index) const { return childByTag<Button>(index); }
    void light(int index, int otherTitlesOpacity = 255);
};
