/*
 * Shows the items of one tab as cards and turns taps into requests to the server. ShowProperty
 * copies the tab's items from the global list into items_ and observes each; the table reads them
 * from there by index. Nothing changes on a request itself: didGetHttpData alters the item when
 * the reply arrives, and the item's notice leads back to Update or OnDeleteItem, which bring the
 * cards up to date.
 */
#include "shop/bag/PackageLayer.h"

#include "common/CommonGlobal.h"
#include "http/HttpUtils.h"
#include "shop/bag/BagCards.h"
#include "shop/mall/MallLayer.h"
#include "ui/Subscription.h"
#include "ui/waiting/HttpLoadingLayer.h"

namespace {

constexpr int skinTab = 0, otherTab = 1;
/// The server's refusal for an item that has expired or was never there.
constexpr int itemGone = -1;

std::vector<SkinItemDto*> itemsOwned(SkinItemDto::ItemType type) {
    return CommonGlobal::getInstance()->getSkinItemDtoList()->getSkinItemDtoListByType(type);
}

}  // namespace

PackageLayer::PackageLayer() : ShelfPage(bagCellSize) {}

bool PackageLayer::init() {
    addFrame("beibao.png");
    table_ = addShelf(52);
    selection_.AddObserver(this);

    // The second tab comes first just when there are no skins but something else to show; an
    // entirely empty bag opens on the skins. The table has to exist by now, because SelectChanged
    // reloads it.
    const bool onlyOthers = itemsOwned(SkinItemDto::cannonSkin).empty() && !itemsOwned(SkinItemDto::otherItem).empty();
    addTabs(this, {"yupao.png", "qita.png"})->Select(onlyOthers ? otherTab : skinTab);
    ui::listenForReplies(this, &PackageLayer::didGetHttpData);
    return true;
}

void PackageLayer::onExit() {
    // The reply to a sale does not say how much gold the player now has.
    HttpUtils::sharedHttpUtils()->getAccountSync();
    ShelfPage::onExit();
}

// Tabs and cards.

void PackageLayer::SelectChanged(int index) {
    using enum SkinItemDto::ItemType;
    ShowProperty(index == skinTab ? cannonSkin : index == otherTab ? otherItem : anyItem);
}

// The old items lose their observer while the list still holds them. The selection is an index
// into that list, so it is dropped too, and the table is reloaded last, when it can count the new
// items.
void PackageLayer::ShowProperty(SkinItemDto::ItemType type) {
    type_ = type;
    for (SkinItemDto* item : items_.items()) item->RemoveObserver(this);
    items_.Release();
    selection_.Reset();
    for (SkinItemDto* item : itemsOwned(type)) {
        items_.PushBack(item);
        item->AddObserver(this);
    }
    table_->reloadData();
}

// Null for an index outside the list. The empty card, the end of the loop in Update and the
// requests by index all rely on it.
SkinItemDto* PackageLayer::itemAt(int index) const {
    return index >= 0 && index < std::ssize(items_.items()) ? items_.items()[index].get() : nullptr;
}

// Null for the empty bag's card as well, since the cast fails on it.
ItemCard* PackageLayer::cardAt(int index) const {
    return dynamic_cast<ItemCard*>(table_->cellAtIndex(index));
}

int PackageLayer::numberOfCells(TableView*) {
    // An empty tab still counts one cell, so that the table asks for index 0 and gets the
    // EmptyBagCard.
    return std::max(1, static_cast<int>(items_.items().size()));
}

TableViewCell* PackageLayer::tableCellAtIndex(TableView* table, int index) {
    SkinItemDto* item = itemAt(index);
    if (!item) return table->reuseCell<EmptyBagCard>(ControlHandler{this, &PackageLayer::goToShop});

    auto* card = table->reuseCell<ItemCard>(std::bind_front(&PackageLayer::askToSell, this),
                                            std::bind_front(&PackageLayer::askToUse, this));
    card->fill(item);
    // A reused card may still look selected from its former place, so the state is set either way.
    card->setSelected(selection_.hasSelection() && selection_.selected() == index);
    return card;
}

void PackageLayer::tableCellTouched(TableView*, TableViewCell* cell) {
    if (itemAt(cell->index())) selection_.SetSelect(cell->index());
}

void PackageLayer::RadioSelectChanged(int selected, int previous, bool hadSelection) {
    // Without an earlier selection, `previous` names no card to reset.
    if (auto* card = cardAt(previous); card && hadSelection) card->setSelected(false);
    if (auto* card = cardAt(selected)) card->setSelected(true);
}

void PackageLayer::Update(ISubject* subject) {
    for (int index = 0; SkinItemDto* item = itemAt(index); ++index) {
        if (auto* card = cardAt(index); card && item == subject) card->fill(item);
    }
}

void PackageLayer::OnDeleteItem(SkinItemDto* item) {
    if (item) Refresh();
}

// Selling and using.

SkinItemDto* PackageLayer::rivalOf(const SkinItemDto* item) const {
    for (SkinItemDto* other : items_.items()) {
        // The type is compared because a tab may mix several, and an item in use of another type
        // is no rival.
        if (other != item && other->inUse && other->type == item->type) return other;
    }
    return nullptr;
}

void PackageLayer::askToSell(SkinItemDto* item) {
    ui::openModal(EnsureSaleDlg::create(item))->delegate = this;
}

void PackageLayer::askToUse(SkinItemDto* item) {
    // Taking an item out of use needs no question, nor does putting one to use when no other of
    // its type would have to give way.
    const SkinItemDto* rival = item->inUse ? nullptr : rivalOf(item);
    if (rival) {
        ui::openModal(EnsureReplaceDlg::create(item, rival->name))->delegate = this;
    } else {
        ChangeUseItem(item);
    }
}

void PackageLayer::SaleItem(SkinItemDto* item) {
    if (!item) return;
    ui::waitForReplies(this, {HttpCommondCode::ItemSold});
    HttpUtils::sharedHttpUtils()->RequestSaleItem(item->id);
}

void PackageLayer::ChangeUseItem(SkinItemDto* item) {
    if (!item) return;
    ui::waitForReplies(this, {HttpCommondCode::ItemUsed});
    // Asks for the opposite of the present state; inUse itself is left alone until the server
    // agrees.
    HttpUtils::sharedHttpUtils()->RequestUseAndUnuseItem(item->id, !item->inUse);
}

void PackageLayer::goToShop() {
    close();
    MallLayer::open()->SelectPropertyShop();
}

void PackageLayer::didGetHttpData(const BaseHttpObject& reply) {
    if (reply.code != HttpCommondCode::ItemSold && reply.code != HttpCommondCode::ItemUsed) return;

    const bool done = reply.ret == BaseHttpObject::success;
    if (!done) ui::showMessage(reply.msg);

    const auto* subject = reply.as<SkinItemDto>();
    // The reply's item serves for its id alone; the changes go to the bag's own object, which the
    // cards show.
    SkinItemDto* item = subject ? items_.find(subject->id) : nullptr;
    if (!item) return;

    if (done && reply.code == HttpCommondCode::ItemUsed) {
        // An item that the server no longer has goes the same way as one just sold, after its
        // message has been shown.
        toggleUse(item);
    } else if (done || reply.ret == itemGone) {
        item->DeleteSelf();
    }
}

void PackageLayer::toggleUse(SkinItemDto* item) {
    // Flipped first, since the new state decides about the rival. With A in use and B chosen, B
    // becomes true and A false, and both notify; when A is taken off, no other item is touched.
    item->inUse = !item->inUse;
    if (SkinItemDto* rival = rivalOf(item); rival && item->inUse) {
        rival->inUse = false;
        rival->Notify();
    }
    item->Notify();
}
