// The bag: the player's cannon skins and other items, to use and to sell. The lobby or the room opens it once the
// bag has been loaded, and owns it.
#pragma once

#include "shop/ShelfPage.h"
#include "shop/bag/ItemDialogs.h"
#include "ui/widgets/ZuGameTab.h"

class ItemCard;

class PackageLayer : public ShelfPage,
                     public TableViewDelegate,
                     public ZuGameTabDelegate,
                     public RadioListModel<int>::RadioListObserver,
                     public ISkinItemObserver,
                     public EnsureSaleDlgDelegate,
                     public EnsureReplaceDlgDelegate {
public:
    static PackageLayer* create() { return make<PackageLayer>(); }
    PackageLayer();
    bool init() override;
    void onExit() override;

    // Requests to the server, for an item or for the card at an index. Without an item they do nothing.
    void SaleItem(SkinItemDto* item) override;
    void ChangeUseItem(SkinItemDto* item) override;
    void SaleItem(int index) { SaleItem(itemAt(index)); }
    void ChangeUseItem(int index) { ChangeUseItem(itemAt(index)); }
    void Refresh() { ShowProperty(type_); }

    void SelectChanged(int index) override;
    void RadioSelectChanged(int selected, int previous, bool hadSelection) override;
    void Update(ISubject* subject) override;
    void OnDeleteItem(SkinItemDto* item) override;

    int numberOfCells(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, int index) override;
    void tableCellTouched(TableView* table, TableViewCell* cell) override;

private:
    void ShowProperty(SkinItemDto::ItemType type);
    SkinItemDto* itemAt(int index) const;
    ItemCard* cardAt(int index) const;
    /// The other item of the same type that is in use, if there is one.
    SkinItemDto* rivalOf(const SkinItemDto* item) const;

    void askToSell(SkinItemDto* item);
    void askToUse(SkinItemDto* item);
    void goToShop();
    void didGetHttpData(const BaseHttpObject& reply);
    void toggleUse(SkinItemDto* item);

    TableView* table_ = nullptr;
    RadioListModel<int> selection_;
    SkinItemDto::ItemType type_ = SkinItemDto::cannonSkin;
    /// Those of the current tab.
    SkinItemDtoList items_;
};
