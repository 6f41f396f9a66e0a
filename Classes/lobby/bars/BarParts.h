// What the bars of the lobby, the shop and the gift exchange are made of, and a player's picture.
#pragma once

#include "ui/Ui.h"

namespace lobby {

/// One of the nine avatars, for any number.
std::string avatarPicture(std::int64_t picId);

/// The bar that stands in the middle of a page's lower edge. A width of zero is the picture's own.
NineSlice* addBottomBar(Node* page, float width = 0);

}  // namespace lobby
