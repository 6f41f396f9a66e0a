// What the bars of the lobby, the shop and the gift exchange are made of.
#pragma once

#include "ui/Ui.h"

namespace lobby {

/// The bar that stands in the middle of a page's lower edge. A width of zero is the picture's own.
NineSlice* addBottomBar(Node* page, float width = 0);

}  // namespace lobby
