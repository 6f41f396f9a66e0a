/*
 * Checks the lobby's bar, its room cards and its dialogs against a server whose account can differ
 * from what the client believes. Tests prepare the two sides first, through the store for the
 * server and through the global login data for the client, and then enter() builds the lobby from
 * them. Taps on cards go through the lobby's own limits before the server is asked, so a test of
 * the server's refusal has to make the two sides disagree.
 */
#include <gmock/gmock.h>

#include "Classes/support/Journey.h"
#include "Utils/SocketUtil/FishSocketUtil.h"
#include "common/CommonGlobal.h"
#include "common/CommonMsgHandler.h"
#include "lobby/FishLobbyScene.h"
#include "lobby/bars/BarParts.h"
#include "lobby/login/LoadingScene.h"
#include "lobby/login/LoginAndRegistScene.h"
#include "lobby/rooms/CLobbyTicketLayer.h"
#include "lobby/rooms/RoomCard.h"
#include "room/scene/FishGameScene.h"
#include "shop/mall/MallLayer.h"

namespace {

class Lobby : public testing::Test {
protected:
    /// The loading scene has to run first, for the fish on the cards.
    Lobby() : game({.fromTheStart = true}) {
        game.waitFor<LoginAndRegistScene>();
        // An empty scene takes the login's place, and the step lets the change happen before the
        // sign-in. The lobby is left for enter() to open, so a test can arrange its data first.
        Stage::get().replaceScene(make<BlankScene>());
        game.step();
        game.signIn();
        global->editLoginProt().popupActLayout = 0;
    }

    void enter() {
        Stage::get().replaceScene(FishLobbyScene::create());
        game.step();
    }

    // Sets the gold on both sides, since the lobby judges a room by the client's copy and the
    // server by its own. Changing one alone would make them disagree about who may enter.
    void setGold(std::int64_t gold) {
        game.store().edit(game.player(), [gold](server::Account& account) { account.gold = gold; });
        learn(global->editLoginProt().coin, gold);
    }

    // A negative distance drags to the left and brings later rooms into view; a positive one goes
    // back.
    void scrollRooms(float distance) {
        game.drag(ui::windowCentre(), ui::windowCentre() + Vec2{distance, 0}).advance(1);
    }

    Journey game;
    CommonGlobal* global = CommonGlobal::getInstance();
};

TEST_F(Lobby, TheBarCatchesUpWithTheServersAccount) {
    // No picture has the number -1, so the bar has to fall back on a default one.
    global->editLoginProt().pic_id = -1;
    enter();
    EXPECT_TRUE(game.shows("touxiang_09.png"));
    EXPECT_FALSE(game.shows("icon_vip.png"));

    game.store().edit(game.player(), [](server::Account& account) {
        // The gold is more than 32 bits can hold, whose limit is 4'294'967'295, so a narrowed
        // value would show as a different number.
        account.gold = 9'876'543'210;
        account.tickets = 777;
        account.vipLevel = 3;
    });
    game.waitForText("9876543210");
    EXPECT_TRUE(game.showsText("777"));
    EXPECT_TRUE(game.shows("icon_vip.png"));
}

TEST_F(Lobby, ExchangesAreOfferedOnlyWhereTheServerAllowsThem) {
    global->setGameVersionInfo({});
    enter();
    EXPECT_TRUE(game.shows("activity.png"));
    for (const char* button : {"telmoney.png", "choujiang.png", "paihang.png"}) EXPECT_FALSE(game.shows(button));
    game.tap("ticket_help.png").waitFor<CLobbyTicketLayer>();
    EXPECT_FALSE(game.shows("wh_qianglipin.png"));
}

TEST_F(Lobby, LeavingNeedsAConfirmation) {
    enter();
    // The first back asks the question and the second one dismisses it without leaving. The button
    // then leads to the same question, which is confirmed this time.
    game.back().waitForText(text("exit_lobby_msg")).back().step();
    EXPECT_FALSE(game.find<CommonDialog>());
    game.tap("bt_hf.png").tapText(text("btn_title_confirm")).waitFor<LoginAndRegistScene>();
    EXPECT_FALSE(FishLobbyScene::getLobbyPtr());
}

TEST_F(Lobby, ALoginElsewhereSendsThePlayerBackToTheLogin) {
    // The changed digest no longer fits the token that the client holds, as after a login on
    // another device.
    game.store().edit(game.player(), [](server::Account& account) { account.tokenDigest = "another device's"; });
    enter();
    // Going back twice must neither dismiss this dialog nor stack another on it: the confirmation
    // is the way out.
    game.waitFor<CommonDialog>().back().back();
    EXPECT_EQ(game.findAll<CommonDialog>().size(), 1);
    game.tapText(text("btn_title_confirm")).waitFor<LoadingScene>().waitFor<LoginAndRegistScene>();
}

TEST_F(Lobby, AFailedRequestShowsItsMessageAndNothingElse) {
    enter();
    using Code = HttpCommondCode;
    for (const Code code :
         {Code::MailList, Code::MailClaimed, Code::MailDeleted, Code::Bag, Code::GiftStock, Code::GiftExchanged,
          Code::CodeRedeemed, Code::AllWins, Code::FreeDraws, Code::OwnWins, Code::Draw}) {
        // Hands the handler a failed reply directly, with no request behind it. The message must
        // be the single window to close, and the coins must be untouched, whichever request
        // failed.
        CommonMsgHandler::sharedMsgHandler()->addHttpEvent(code, -1, "no luck");
        game.waitForText("no luck").back().step();
        EXPECT_FALSE(game.find<CommonLayer>()) << static_cast<int>(code);
        EXPECT_EQ(global->getLoginProt().coin, game.account().gold);
    }
}

TEST_F(Lobby, ARoomTurnsAwayTooLittleAndTooMuchGold) {
    enter();
    struct Case {
        std::string room;
        std::int64_t gold;
        std::string message;
    };
    // The limits themselves are turned away: exactly 5000 is too little for the first room and
    // exactly 500'000 too much for the other. The low 32 bits of 1 << 32 are all zero, so a
    // narrowed value would read as no gold and bring the wrong message.
    for (const auto& [room, gold, message] :
         {Case{"珊瑚花园", 5000, "msg_go_mall"}, Case{"阳光浅滩", 0, "msg_go_mall"},
          Case{"阳光浅滩", 500'000, "coin_toobig"}, Case{"阳光浅滩", std::int64_t{1} << 32, "coin_toobig"}}) {
        setGold(gold);
        game.tapText(room);
        EXPECT_TRUE(game.showsText(text(message))) << gold;
        game.back().step();
    }
}

// The server lets go of a connection that has not entered a room for a while.
TEST_F(Lobby, ARoomThatTheServerRefusesShowsItsMessageAndNothingWhenTheLinkIsLetGo) {
    enter();
    setGold(10'000);
    // The client goes on believing in 10'000 and lets the tap through, so the refusal comes from
    // the server.
    game.store().edit(game.player(), [](server::Account& account) { account.gold = 0; });
    game.tapText("阳光浅滩").waitForText("您的金币不够进入这个房间。");
    game.advance(15, 0.25);
    // The closed link must not bring a second dialog: the one window still open is the server's
    // refusal.
    EXPECT_EQ(FishSocketUtil::getInstance()->traffic().state, LinkTraffic::closed);
    EXPECT_EQ(game.findAll<CommonLayer>().size(), 1);
    game.saveScreenshot("lobby-after-the-link-was-let-go");

    game.back().step();
    EXPECT_FALSE(game.find<CommonLayer>());
    setGold(10'000);
    game.tapText("阳光浅滩").waitFor<FishGameScene>();
}

TEST_F(Lobby, GoldJustInsideALimitIsLetIn) {
    // One coin inside the limits that the test of refusals uses: 5001 against 5000, and 499'999
    // against 500'000.
    for (const auto& [room, gold, id] : {std::tuple{"珊瑚花园", 5001, 2}, std::tuple{"阳光浅滩", 499'999, 1}}) {
        setGold(gold);
        enter();
        game.tapText(room).waitFor<FishGameScene>();
        EXPECT_EQ(global->getCurrentRoomId(), id);
        game.back().tapText(text("btn_title_confirm")).waitFor<FishLobbyScene>();
    }
}

TEST_F(Lobby, APlayerTooRichForARoomIsTakenToTheBestOrdinaryOne) {
    setGold(5'000'000'000);
    enter();
    game.tapText("阳光浅滩").tapText(text("btn_title_confirm")).waitFor<FishGameScene>();
    EXPECT_EQ(global->getCurrentRoomId(), 4);
}

TEST_F(Lobby, APlayerTooPoorForARoomIsTakenToTheOneShop) {
    enter();
    game.tapText("失落古城").tapText(text("btn_title_confirm")).waitFor<MallLayer>();
    // The ticket help is opened over the shop and leads to the same offer. Confirming has to close
    // the help and keep the shop that is already open, not add another.
    game.tap("ticket_help.png").tapText("失落古城").tapText(text("btn_title_confirm")).step();
    EXPECT_FALSE(game.find<CLobbyTicketLayer>());
    EXPECT_EQ(game.findAll<MallLayer>().size(), 1);

    // The gift exchange opens lower than the shop.
    game.tap("ticket_help.png").tap("wh_qianglipin.png");
    game.waitUntil([this] { return game.scene()->childByTag(lobby::giftExchange.tag); });
    EXPECT_FALSE(game.find<MallLayer>());
}

TEST_F(Lobby, AVipRoomAsksForTheLevelAndNotForGold) {
    enter();
    for (int drag = 0; drag < 2; ++drag) scrollRooms(-400);
    game.tapText("VIP竞技场").waitForPicture("wenxintishi_vip_tishiqun.png").tap("guanbi_01.png");

    // The level is raised on both sides so that neither turns the player away. The client's coins
    // drop to 0 to show that the lobby asks for no gold here.
    game.store().edit(game.player(), [](server::Account& account) { account.vipLevel = 1; });
    learn(global->editLoginProt().vip_level, 1);
    learn(global->editLoginProt().coin, 0);
    game.tapText("VIP竞技场").waitFor<FishGameScene>();
}

TEST_F(Lobby, CardsAreRefilledAsTheyScroll) {
    // The first four rooms differ in badge, limit and type, and resize() adds six plain copies to
    // make ten. A negative limit is an upper one, so -5000 reads as less than 5000, and 25'000 is
    // shortened to 2万.
    GameRoomList rooms;
    rooms.games = {{.id = 1, .name = "hot", .pic = "12", .status = 2, .limit = -5000},
                   {.id = 2, .name = "b", .pic = "no fish", .status = 1, .limit = 9999},
                   {.id = 7, .name = "c", .pic = "19", .status = 1, .limit = 25'000},
                   {.id = 6, .name = "vip", .status = 1, .viplevel = 2, .type = Game::vipRoom}};
    rooms.games.resize(10, {.id = 3, .name = "far", .pic = "20", .status = 1, .limit = 1});
    global->setGameRoomListInfo(rooms);
    enter();

    const auto expectFirstFour = [this] {
        for (const char* limit : {"金币小于5000", "金币大于9999", "金币大于2万", "需要VIP2"}) {
            EXPECT_TRUE(game.showsText(limit)) << limit;
        }
        EXPECT_EQ(game.findPictures("huobao.png").size(), 1);
        EXPECT_EQ(game.findPictures("VIP_08.png").size(), 1);
        EXPECT_TRUE(game.shows("room_05.png"));
    };
    expectFirstFour();
    for (int drag = 0; drag < 4; ++drag) scrollRooms(-400);
    // The far rooms have neither badge. A card that is reused for one of them must therefore have
    // dropped what it showed before, and must get it back on the return.
    EXPECT_FALSE(game.shows("huobao.png") || game.shows("VIP_08.png") || game.find<CommonDialog>());
    for (int drag = 0; drag < 4; ++drag) scrollRooms(400);
    expectFirstFour();

    const auto& swimmers = game.findPictures("room_01.png").at(0)->children();
    ASSERT_EQ(swimmers.size(), 1);
    EXPECT_FALSE(swimmers[0]->actions().isEmpty());
}

TEST_F(Lobby, TheTicketHelpListsTheRoomsThatPayTickets) {
    enter();
    game.tap("ticket_help.png").advance(1);
    const auto cards = game.findAll<RoomCard>();
    // The lobby's own cards lie behind the ticket help and are found as well, so those inside its
    // layer are counted.
    EXPECT_EQ(std::count_if(cards.begin(), cards.end(), [](Node* card) { return card->ancestor<CLobbyTicketLayer>(); }),
              3);
    EXPECT_TRUE(game.showsText("金币大于30000"));
}

}  // namespace
