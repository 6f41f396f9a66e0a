/*
 * Lists the gifts on a shelf and decides on a tap whether the player may order one. Gifts, stock
 * and tickets are read from the global data each time they are needed, so the page keeps no copy
 * that could grow old. A tap ends in a refusal or in the form for the player's details;
 * setInventroyTextById then refreshes the counter and one card.
 */
#include "shop/gifts/GiftExchange.h"

#include "common/CommonGlobal.h"
#include "lobby/bars/BarParts.h"
#include "lobby/bars/CounterBox.h"
#include "lobby/rooms/CLobbyTicketLayer.h"
#include "shop/gifts/ChangeNotice.h"
#include "shop/gifts/GiftCard.h"
#include "shop/gifts/GiftExchangePlayerInfo.h"
#include "ui/dialogs/CommonDialog.h"

namespace {

// A gift's `pay` counts in units of this many tickets: a price of 5 needs 50000.
constexpr std::int64_t ticketsPerPriceUnit = 10000;
constexpr std::string_view platformWithDisclaimer = "4";
constexpr int tooFewTicketsTag = 1880, formTag = 1881, unavailableTag = 1882;

const std::vector<Gift>& gifts() {
    return CommonGlobal::getInstance()->getGameGiftsInfo().gifts;
}

/// The server lists the stock in the order of the gifts. Null where that list falls short.
const GiftExchangeData* stockAt(int position) {
    const auto& stock = CommonGlobal::getInstance()->getGiftExchangeInfo()->gifts;
    return position >= 0 && position < std::ssize(stock) ? &stock[position] : nullptr;
}

void openOnce(CommonLayer* window, int tag) {
    // The tag marks a window of its kind on the running scene, so quick repeated taps do not pile
    // up copies. Refusals for stock and for the exchange limit share one tag.
    if (!Stage::get().runningScene()->childByTag(tag)) ui::openModal(window, {.tag = tag});
}

/// A tap on the gift at that position.
void onButtonRechargeClicked(int position) {
    const auto refuse = [](std::string_view key, int tag) { openOnce(CommonDialog::create(text(key)), tag); };
    // The card tapped may come from a longer list than the present one.
    if (position >= std::ssize(gifts())) return refuse("inventory_deficiency", unavailableTag);

    const GiftExchangeData* stock = stockAt(position);
    // The first reason that applies is the one the player reads: tickets, then the player's
    // remaining exchanges, then the day's stock. A gift without a stock entry passes the second
    // test and is refused by the third.
    if (CommonGlobal::getInstance()->getLoginProt().ticket < gifts()[position].pay * ticketsPerPriceUnit) {
        refuse("ticket_too_little", tooFewTicketsTag);
    } else if (stock && stock->remainExchangeTimes < 1) {
        refuse("already_redeemed", unavailableTag);
    } else if (!stock || stock->everyDayStock == 0) {
        refuse("inventory_deficiency", unavailableTag);
    } else {
        openOnce(GiftExchangePlayerInfo::create(position), formTag);
    }
}

}  // namespace

GiftExchange::GiftExchange() : ShelfPage(GiftCard::size) {}

bool GiftExchange::init() {
    addFrame("lipingduihuan.png");
    add(Sprite::create("shuoming.png"), {.at = {width() / 2, height() - 80}, .anchor = Anchor::top});
    if (CommonGlobal::getInstance()->getBaseGameInfo().platform == platformWithDisclaimer) {
        add(ui::button("mianzeshengming_01.png", {this, &GiftExchange::Notice_CallBack}),
            {.at = {width() - 20, height() - 70}, .anchor = Anchor::topRight});
    }
    addBottomBar();
    table_ = addShelf(10);
    return true;
}

void GiftExchange::addBottomBar() {
    // The namespace is needed, as the member function of the same name hides the free one.
    auto* bar = lobby::addBottomBar(this);
    tickets_ = bar->add(CounterBox::create(CounterBox::Currency::tickets, CounterBox::wide),
                        {.at = bar->centre() - Vec2{0, 5}});
    tickets_->onClick({this, &GiftExchange::onButtonTickerClicked});
}

void GiftExchange::Notice_CallBack() {
    ui::openModal(ChangeNotice::create());
}

void GiftExchange::onButtonTickerClicked() {
    ui::openModal(CLobbyTicketLayer::create());
}

int GiftExchange::numberOfCells(TableView*) {
    return static_cast<int>(gifts().size());
}

TableViewCell* GiftExchange::tableCellAtIndex(TableView* table, int index) {
    // A new configuration may have shortened the list since the table counted it.
    const Gift gift = index < std::ssize(gifts()) ? gifts()[index] : Gift{};
    const GiftExchangeData* stock = CommonGlobal::getInstance()->getGiftExchangeInfo()->find(gift.id);

    auto* card = table->reuseCell<GiftCard>(onButtonRechargeClicked);
    card->fill(gift);
    card->showStock(stock ? stock->everyDayStock : 0);
    return card;
}

void GiftExchange::setInventroyTextById(int giftId) {
    // The counter is refreshed even when the id names no gift and the function ends on the next
    // line.
    tickets_->refresh();
    if (giftId < 1) return;

    // Ids are taken to run from 1 in the order of the list, so gift 3 is the card at position 2. A
    // list in another order would need a search by id.
    const int position = giftId - 1;
    const GiftExchangeData* stock = stockAt(position);
    // If the table has no card there, nothing is lost: tableCellAtIndex reads the stock again when
    // it fills one.
    if (auto* card = dynamic_cast<GiftCard*>(table_->cellAtIndex(position)))
        card->showStock(stock ? stock->everyDayStock : 0);
}
