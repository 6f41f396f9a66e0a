/*
 * Checks the activity centre and what opens from it: the gift for new players, the login calendar,
 * the lottery's entry and the daily tasks. Visitor signs in and opens a lobby, over which the
 * centre pops up, and the tests go on from there. The game works from its own copies in
 * CommonGlobal while the server keeps the account in its store, so a test can change one without
 * the other to bring about a refusal or a short list. Days are counted from 0, on the tiles as in
 * the account.
 */
#include <gmock/gmock.h>

#include "Activity.h"
#include "Classes/support/Journey.h"
#include "JavaPart.h"
#include "activity/centre/ActivityLayer.h"
#include "activity/centre/DailyTasksLayer.h"
#include "activity/centre/DayTile.h"
#include "activity/centre/LoginReward.h"
#include "activity/centre/Receive.h"
#include "activity/lottery/CTurntableSystem.h"
#include "catalog/Catalog.h"
#include "common/CommonGlobal.h"
#include "common/CommonMsgHandler.h"
#include "lobby/FishLobbyScene.h"
#include "lobby/login/LoadingScene.h"
#include "room/scene/FishGameScene.h"
#include "shop/mall/MallLayer.h"
#include "ui/waiting/HttpLoadingLayer.h"

namespace {

constexpr auto stamp = "lad_daziyilingqu.png";

CommonGlobal& global() {
    return *CommonGlobal::getInstance();
}

/// A player who has just logged in, and so faces the activity centre.
class Visitor : public Journey {
public:
    // The arrangement changes the account before the sign-in brings it to the game. The lobby is
    // made only after that.
    explicit Visitor(const Arrangement& arrange = {}) {
        signIn(arrange);
        Stage::get().replaceScene(FishLobbyScene::create());
        waitFor<ActivityLayer>().advance(2, 0.5);
    }

    void openCalendar() { tap("btn_lingqu.png"); }
    void openTasks() { tap("chakan.png").waitFor<DailyTasksLayer>(); }
    DayTile* day(int index) const { return findAll<DayTile>().at(index); }

    // A tile is enabled exactly when its day can be claimed, so the enabled ones are the claimable
    // days.
    std::vector<int> claimableDays() const {
        std::vector<int> days;
        for (const DayTile* tile : findAll<DayTile>()) {
            if (tile->isEnabled()) days.push_back(tile->day());
        }
        return days;
    }
};

void onThirdDay(server::Account& account) {
    account.loginDays = 3;
    // One bit for each day, the lowest for day 0. Three login days reach days 0, 1 and 2, and with
    // day 0 claimed 1 and 2 are left.
    account.claimedDays = 0b001;
}

using testing::ElementsAre;

TEST(ActivityCentre, PopsUpOncePerLoginAndOpensFromTheBar) {
    Visitor game;
    game.saveScreenshot("activities");
    // The lottery's entry lies beyond the right edge until the list is dragged.
    game.drag({800, 300}, {200, 300}).advance(1).tap("btn_6_choujiang.png").waitFor<CTurntableSystem>();

    // A second lobby within the same login must not bring the centre up again.
    Stage::get().replaceScene(FishLobbyScene::create());
    EXPECT_FALSE(game.step(2).find<ActivityLayer>());

    global().setGameVersionInfo({});
    global().editBaseGameInfo().channel = "3";
    game.tap("activity.png").saveScreenshot("activities-without-lottery");
    EXPECT_TRUE(game.shows("baoxiang.png"));
    // Dragged as before, so a missing button means that the entry is gone and not merely out of
    // view.
    EXPECT_FALSE(game.drag({800, 300}, {200, 300}).advance(1).shows("btn_6_choujiang.png"));
}

TEST(ActivityCentre, ShortListsShowNothingBoughtAndNothingReached) {
    Visitor game{onThirdDay};
    GameActivityInfo twoDays;
    twoDays.activities.resize(2);
    twoDays.activities[0].values = {2, 1};
    // An empty list leaves no day to claim. With two entries only day 1 is open: day 0 is claimed
    // already, and day 2, though reached, has no entry.
    for (const auto& [list, claimable] : {std::pair{GameActivityInfo{}, std::vector<int>{}}, {twoDays, {1}}}) {
        global().setGameActivity(list);
        game.back().tap("activity.png");
        EXPECT_TRUE(game.shows("btn_10_yuan.png"));
        game.openCalendar();
        EXPECT_EQ(game.claimableDays(), claimable);
        // The last tile is drawn, dimmed, although neither list goes that far.
        EXPECT_EQ(game.day(6)->background()->opacity(), 175);
        game.back();
    }

    // Without any login rule the calendar does not open at all. A single rule is enough to open it
    // with all seven tiles, none of them claimable.
    NewGameActivity rules;
    global().setNewGameActivity(rules);
    game.openCalendar();
    EXPECT_FALSE(game.find<LoginReward>());

    rules.login.resize(1);
    global().setNewGameActivity(rules);
    game.openCalendar();
    EXPECT_EQ(game.findAll<DayTile>().size(), 7);
    EXPECT_THAT(game.claimableDays(), ElementsAre());
}

TEST(NewPlayerGift, IsSoldOnce) {
    const app::JavaPart java;
    Visitor game;
    const app::Activity activity;
    game.tap("btn_10_yuan.png").waitForPicture("btn_yilingqu.png").waitUntilGone<HttpLoadingLayer>().step(5);
    // A new account holds 10000, and the gift adds 200000.
    EXPECT_EQ(game.account().gold, 210000);
    EXPECT_TRUE(game.showsText("210000"));
    if (game.shows("vip_jiaquntishi.png")) game.saveScreenshot("gift-vip").tap("guanbi_01.png");

    // The bought gift is tapped again after reopening, which must neither ask anything nor place a
    // second order.
    game.back().tap("activity.png").tap("btn_yilingqu.png").advance(1).saveScreenshot("gift-bought");
    EXPECT_FALSE(game.shows("btn_10_yuan.png"));
    EXPECT_FALSE(game.find<CommonDialog>());
    EXPECT_EQ(game.store().orders.of(game.player()).size(), 1);
}

TEST(LoginCalendar, PaysEachReachedDayOnce) {
    Visitor game{onThirdDay};
    game.openCalendar();
    game.saveScreenshot("calendar");
    EXPECT_THAT(game.claimableDays(), ElementsAre(1, 2));

    game.tap(game.day(1)).waitForText("获得登录奖励").saveScreenshot("calendar-claimed");
    // One stamp for day 0, claimed beforehand, and one for day 1.
    EXPECT_EQ(game.findPictures(stamp).size(), 2);
    game.tap("btn_queding_01.png");
    EXPECT_FALSE(game.find<LoginReward>());
    EXPECT_TRUE(game.showsText("13000"));

    game.openCalendar();
    EXPECT_THAT(game.claimableDays(), ElementsAre(2));
    // Day 1 is claimed and day 3 is not reached, so of the three taps only the last pays. It pays
    // in tickets, and the gold stays at 13000.
    game.tap(game.day(1)).tap(game.day(3)).tap(game.day(2)).waitForText("获得登录奖励");
    EXPECT_EQ(game.account().gold, 13000);
    EXPECT_EQ(game.account().tickets, 3000);

    // The popup's button finds no calendar left to close.
    game.find<LoginReward>()->close();
    EXPECT_TRUE(game.step(2).tap("btn_queding_01.png").find<ActivityLayer>());
}

TEST(LoginCalendar, AClaimAnsweredAfterTheCalendarClosedIsStampedWhenItReopens) {
    Visitor game{onThirdDay};
    game.openCalendar();
    // Back is pressed before the server's answer reaches the calendar, which it closes.
    game.tap(game.day(1)).back();
    ASSERT_FALSE(game.find<LoginReward>());
    game.waitForText("获得登录奖励").tap("btn_queding_01.png");
    // Day 1 adds the second bit to the one already set, so the server counted the claim although
    // the calendar was closed.
    EXPECT_EQ(game.account().claimedDays, 0b011);

    game.openCalendar();
    EXPECT_THAT(game.claimableDays(), ElementsAre(2));
    EXPECT_EQ(game.findPictures(stamp).size(), 2);
}

TEST(LoginCalendar, ARefusedDayStaysClaimable) {
    Visitor game;
    game.openCalendar();
    // Only the server forgets the login day. The game still offers day 0, and the server turns the
    // claim down.
    game.store().edit(game.player(), [](server::Account& account) { account.loginDays = 0; });
    game.tap(game.day(0)).waitForText("不能领取").tapText("确定");
    EXPECT_FALSE(game.shows(stamp));
    EXPECT_THAT(game.claimableDays(), ElementsAre(0));
    EXPECT_EQ(game.account().gold, 10000);

    game.store().edit(game.player(), [](server::Account& account) { account.loginDays = 1; });
    game.back();
    game.openCalendar();
    game.tap(game.day(0)).waitForPicture(stamp);
    // The refusal paid nothing, so the 2000 for day 0 come on top of the first 10000.
    EXPECT_EQ(game.account().gold, 12000);
}

TEST(LoginCalendar, TheOlderScreenGivesTheLobbyBack) {
    Visitor game;
    game.back();
    // The lobby is hidden as it is while this screen is open, and closing the screen must bring it
    // back.
    FishLobbyScene::getLobbyPtr()->setLobbyLayerVisible(false);
    ui::openModal(make<Receive>());
    game.saveScreenshot("older-calendar").tap("btn_receive.png").tap("guanbi_01.png");
    EXPECT_FALSE(game.find<Receive>());
    EXPECT_TRUE(game.shows("activity.png"));
}

TEST(DailyTasks, AnUnfinishedOneLeadsIntoItsRoom) {
    Visitor game{[](server::Account& account) { account.gold = 50000; }};
    // The journey went past the loading scene, so the table's art is loaded here, before a task
    // leads to a table.
    LoadingScene::loadTableArt();
    const auto& tasks = server::catalog().tasks;
    game.store().setProgress(game.player(), tasks[0], 15);
    game.store().setProgress(game.player(), tasks[2], 11);
    game.openTasks();
    game.saveScreenshot("tasks");
    EXPECT_FALSE(game.showsText(tasks[0].text));

    // A finished task leads nowhere and the list stays open. The one at 11 of 12 enters its room.
    game.tapText(text("task_complete")).advance(1);
    ASSERT_TRUE(game.find<DailyTasksLayer>());
    game.tapText("11/12").waitFor<FishGameScene>(30);
    EXPECT_EQ(global().getCurrentRoom().id, tasks[2].room);
}

TEST(DailyTasks, ARoomBeyondThePlayersGoldOffersTheShop) {
    Visitor game;
    game.openTasks();
    // The last task is below the edge, and its room asks for more than the 10000 of a new account.
    game.fling({500, 200}, {500, 450}).advance(3).saveScreenshot("tasks-scrolled");
    game.tapText(server::catalog().tasks.back().text).waitForText(text("msg_go_mall")).tapText("确定");
    // Closing the shop uncovers the task list, which stayed open beneath it.
    game.tap("guanbi_01.png");
    EXPECT_FALSE(game.find<MallLayer>());
    EXPECT_TRUE(game.find<DailyTasksLayer>());
}

TEST(DailyTasks, AFailureOrARefusalIsShownInPlaceOfTheList) {
    Visitor game;
    CommonMsgHandler* hub = CommonMsgHandler::sharedMsgHandler();
    // The event is put straight into the hub, as if the request had failed on its way.
    hub->addHttpEvent(std::make_unique<BaseHttpObject>(HttpCommondCode::TaskList, BaseHttpObject::transferFailed));
    game.waitForText(text("request_task_failed")).back();

    // The refusal is written before its event is queued, because the handler reads it from there.
    global().getGameTaskListInfo()->ret = 1;
    global().getGameTaskListInfo()->msg = "今天休息";
    hub->addHttpEvent(HttpCommondCode::TaskList);
    EXPECT_FALSE(game.waitForText("今天休息").find<DailyTasksLayer>());
}

}  // namespace
