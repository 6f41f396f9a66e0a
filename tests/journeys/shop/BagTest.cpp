/*
 * Plays through the bag as a player would and checks what the server then holds. The fixture opens
 * the bag from the lobby and finds a button by the item card it lies on, since several cards can
 * show the same picture. Sales and skin changes are requests, so the loading layer has to go
 * before the store is read.
 */
#include "Customer.h"
#include "shop/bag/BagCards.h"
#include "shop/bag/PackageLayer.h"
#include "shop/mall/MallLayer.h"
#include "ui/waiting/HttpLoadingLayer.h"

namespace {

class Belongings : public testing::Test {
protected:
    void open() { game.tap("btn_beibao.png").waitFor<PackageLayer>(); }
    void settle() { game.waitUntilGone<HttpLoadingLayer>(); }
    Node* cardOf(std::string_view name) { return game.findText(name)->ancestor<ItemCard>(); }
    /// That picture on the card of the item with that name, or null.
    Node* onCard(std::string_view name, std::string_view picture) {
        for (Node* node : game.findPictures(picture)) {
            if (node->ancestor<ItemCard>() == cardOf(name)) return node;
        }
        return nullptr;
    }
    void askToSell(std::string_view name) { game.tapText(name).tap("chushou_01.png"); }
    int skin() { return game.store().skinOf(game.player()); }

    Customer game;
};

TEST_F(Belongings, ASkinIsPutOnReplacedSoldAndSeenOnTheCannon) {
    game.store().giveItem(game.player(), 11);
    open();
    game.tap(onCard("珊瑚炮", "shiyong.png"));
    settle();
    EXPECT_EQ(skin(), 10);
    EXPECT_TRUE(onCard("珊瑚炮", "shiyongzhong.png"));

    // Another skin is on already, so the first tap only brings up a question. Going back from it
    // leaves skin 10 in place, and the second tap has to be confirmed before 11 replaces it.
    game.tap(onCard("脉冲炮", "shiyong.png")).saveScreenshot("bag-replace").back();
    EXPECT_EQ(skin(), 10);
    game.tap(onCard("脉冲炮", "shiyong.png")).tap("querentihuan.png");
    settle();
    EXPECT_EQ(skin(), 11);
    EXPECT_TRUE(onCard("脉冲炮", "shiyongzhong.png"));
    EXPECT_FALSE(onCard("珊瑚炮", "shiyongzhong.png"));

    // The sell button belongs to the selected card alone. The first tap on it asks, the second
    // confirms, and the 10000 gold of a new customer becomes 12000.
    game.tapText("脉冲炮").tapText("珊瑚炮").saveScreenshot("bag");
    EXPECT_FALSE(onCard("脉冲炮", "chushou_01.png"));
    game.tap("chushou_01.png").saveScreenshot("bag-sell").tap("chushou_01.png");
    settle();
    EXPECT_FALSE(game.showsText("珊瑚炮"));
    game.back().waitForText("12000");
    EXPECT_EQ(game.account().gold, 12000);

    game.sitDown();
    EXPECT_TRUE(game.cannonWears(11));
}

TEST_F(Belongings, AnItemThatTheServerNoLongerHasLeavesTheBagAndAnEmptyBagLeadsToTheProps) {
    open();
    // The bag on screen still lists the item, so the tap below sends a request that the server
    // refuses.
    game.store().items.erase(game.store().bagOf(game.player()).front());
    game.tap("shiyong.png");
    game.readMessage("不在背包里了");
    game.saveScreenshot("bag-empty").tap("wenhao.png").tap("qianwangshangcheng.png");
    EXPECT_FALSE(game.find<PackageLayer>());
    EXPECT_TRUE(game.showsIn<MallLayer>("金龙炮"));
}

TEST_F(Belongings, OpensOnTheTabThatHasSomethingAndKeepsItsPlaceAfterASale) {
    game.store().items.erase(game.store().bagOf(game.player()).front());
    for (const int kind : {101, 101, 101, 101, 101, 104, 102, 103}) game.store().giveItem(game.player(), kind);
    open();
    // No drag follows the sale, so finding the other item's name afterwards shows that the row has
    // kept its place.
    game.drag({850, 350}, {60, 350}).drag({850, 350}, {60, 350}).advance(1).saveScreenshot("bag-others");
    askToSell("海螺号角");
    game.tap("chushou_01.png");
    settle();
    EXPECT_FALSE(game.showsText("海螺号角"));
    EXPECT_TRUE(game.showsText("黄金罗盘"));
    EXPECT_FALSE(game.shows("chushou_01.png")) << "the selection went with the item";
}

TEST_F(Belongings, RepliesFindNoItemOrDialogThatHasGone) {
    open();
    auto* bag = game.find<PackageLayer>();
    askToSell("珊瑚炮");
    // Called directly, as a reply would, while the sale dialog is open: 0 is the only item, and 7
    // is no item at all.
    bag->SaleItem(0);
    bag->SaleItem(7);
    game.waitUntilGone<EnsureSaleDlg>();
    EXPECT_TRUE(game.shows("zanwuwupin.png"));

    game.store().giveItem(game.player(), 11);
    game.back();
    open();
    bag = game.find<PackageLayer>();
    bag->ChangeUseItem(0);
    bag->SelectChanged(1);
    settle();
    EXPECT_EQ(skin(), 11);
    EXPECT_FALSE(game.shows("shiyongzhong.png"));
}

}  // namespace
