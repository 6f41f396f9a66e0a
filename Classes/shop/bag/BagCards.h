// The bag's cards: one item, and the card that stands for an empty tab. Their table owns them.
#pragma once

#include "http/records/SkinItemDto.h"
#include "shop/ShelfPage.h"
#include "shop/Showcase.h"

inline constexpr Size bagCellSize{260, 500};

// Parts that the bag's dialogs have too.
Showcase* itemShowcase();
ZuGameButton* wideGreenButton(std::string_view captionPicture, ControlHandler onClick);

class ItemCard : public ShelfCard {
public:
    /// Gets the item on the card.
    using Handler = std::function<void(SkinItemDto*)>;

    ItemCard(Handler onSell, Handler onUse);
    void fill(SkinItemDto* item);
    /// Only the selected card can be sold.
    void setSelected(bool selected);

private:
    Retained<SkinItemDto> item_;
    Showcase* showcase_;
    Sprite* inUseBadge_;
    Label* name_;
    Label* description_;
    Label* validity_;
    Label* worth_;
    ZuGameButton* useButton_;
    ZuGameButton* sellButton_;
};

class EmptyBagCard : public ShelfCard {
public:
    explicit EmptyBagCard(ControlHandler onGoToShop);
};
