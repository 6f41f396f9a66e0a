// What the lobby's answers leave in the global state and in their records.

#include "Classes/http/WebApi.h"
#include "http/records/Ranks.h"
#include "kits/analytics/TalkingData.h"

using testing::FieldsAre;

namespace {

class WebRecords : public WebApi {
protected:
    Lines configure(int status = 200) {
        return run([&] { web.qryGameInfoList(); }, R"({
            "games":[{"id":3},{"id":5,"name":"Bay","pic":"p","status":1,"limit":-9,"viplevel":2,"type":3,"times":"t","description":"d"}],
            "goods":[{"num":1,"type":3},{"num":2,"pic":"p","coin":3,"yuan":600,"type":4,"lower":5,"validTime":6,"skinRes":"s","intro":"i","min":"m","productID":"a","love":"l"}],
            "gifts":[{"id":3,"type":1,"desc":"Card","rmb":10,"pay":2,"pic":"p","order":4}],
            "online":[{"condition":60,"reward":{"coin":5000000000,"ticket":1}}],
            "activity":{"login":[{"num":1,"reward":{"coin":2,"ticket":3,"additionalCoin":4}}],"first_charge":{"condition":6,"reward":{"coin":7}}},
            "vipCfg":[{"vipLevel":1},{"vipLevel":2,"total":3,"returnRatio":4,"skinDays":5,"vipFlag":6,"goodsId":7,"vipDesc":"v"}]})",
                   status);
    }

    const std::deque<std::string>& analytics = kits::TalkingData::get().calls();
};

TEST_F(WebRecords, TheConfigurationFillsSixTablesAndAFailureEmptiesFive) {
    configure();
    EXPECT_THAT(global.getGameRoomInfo().getRoomById(5), FieldsAre(5, "Bay", "p", 1, -9, 2, 3, "t", "d"));
    EXPECT_EQ(global.getGameRoomInfo().getRoomById(7).id, 0);
    EXPECT_THAT(global.getGameGoodsInfo().getGoodsByType(4),
                ElementsAre(FieldsAre(2, "p", 3, 600, 4, 5, 6, "s", "i", "m", "a", "l")));
    EXPECT_THAT(global.getGameGiftsInfo().gifts, ElementsAre(FieldsAre(3, 1, "Card", 10, 2, "p", 4)));
    EXPECT_THAT(global.getOnlineRewardInfo().stages, ElementsAre(FieldsAre(5'000'000'000, 1, 60)));
    EXPECT_THAT(global.getNewGameActivity().login, ElementsAre(FieldsAre(1, FieldsAre(2, 3, 4))));
    EXPECT_THAT(global.getNewGameActivity().first_charge, FieldsAre(FieldsAre(7, 0, 0), 6));
    EXPECT_THAT(*global.getVipConfig()->getVipDataByLevel(2), FieldsAre(2, 3, 4, 5, 6, 7, "v"));

    configure(500);
    EXPECT_THAT(global.getGameRoomInfo().games, IsEmpty());
    EXPECT_THAT(global.getGameGoodsInfo().goods, IsEmpty());
    EXPECT_EQ(global.getVipConfig()->getVipDataByLevel(9)->vipLevel, 1);
    global.destroyGameData();
    EXPECT_EQ(global.getVipConfig()->getVipDataByLevel(1), nullptr);
}

TEST_F(WebRecords, TheKeepAliveTakesTheOnlineTimeOnlyWhereItIsMeant) {
    const std::pair<const char*, int> cases[] = {
        {R"({"ret":0,"online":{"online_reward":"1,1,0","today_online_time":360000}})", 360000},
        {R"({"ret":0,"online":{"online_reward":"1,1,0"}})", 0},
        {R"({"ret":0,"online":{"online_reward":"1","today_online_time":5}})", 77},
        {R"({"ret":0,"online":{},"today_online_time":5})", 77},
        {R"({"ret":0,"today_online_time":-1})", 77},
        {R"({"ret":0,"today_online_time":500})", 500},
        {R"({"today_online_time":500})", 77},
    };
    for (const auto& [answer, millis] : cases) {
        learn(player.today_online_time, 77);
        run([&] { web.RequestKeeplive(42); }, answer);
        EXPECT_EQ(player.today_online_time, millis) << answer;
        EXPECT_THAT(*player.online_reward, ElementsAre(1, 1, 0));
    }
}

TEST_F(WebRecords, AnOnlineRewardIsPaidWhateverItsTier) {
    configure();
    learn(player.today_online_time, 77);
    for (const int tier : {-1, 0, 1}) {
        run([&] { web.RequestOnlineReward(42, tier); }, R"({"ret":0,"coin":1500,"online_reward":"1,0"})");
    }
    EXPECT_EQ(player.coin, 1500);
    EXPECT_EQ(player.today_online_time, 0);
    EXPECT_THAT(*player.online_reward, ElementsAre(1, 0));
    EXPECT_THAT(analytics, ElementsAre("reward(5000000000, 连续在线奖励)"));
}

TEST_F(WebRecords, OnlyAPaidLoginRewardSaysSo) {
    const auto reward = watch<requestReward>();
    const auto claim = [&] { web.RequestLoginReward(42, 0); };
    learn(player.coin, 1000);
    learn(player.ticket, 3);

    run(claim, R"({"ret":0,"msg":"m","coin":1500,"ticket":0})");
    EXPECT_EQ(std::tuple(reward->ret, reward->msg, player.coin, player.ticket), std::tuple(0, "m", 1500, 3));
    EXPECT_THAT(analytics, ElementsAre("reward(500, 服务器奖励)"));

    run(claim, "{}");
    EXPECT_NE(reward->ret, 0);
    run(claim, "", 500);
    EXPECT_NE(reward->ret, 0);
    EXPECT_EQ(reward->msg, "服务器超时");
}

TEST_F(WebRecords, ATaskHasTheRewardsThatAreGoldOrTickets) {
    run([&] { web.qryGameTaskList(); },
        R"({"taskList":[{"taskId":3,"roomId":101,"iconType":2,"fishPicId":9,"mCount":10,"cCount":4,
        "state":1,"strDcesr":"x","rewards":[{"id":1,"count":500},{"id":2,"count":3},{"id":3,"count":9},{"id":1}]}]})");
    EXPECT_THAT(global.getGameTaskListInfo()->taskList, ElementsAre(FieldsAre(3, 101, 2, 9, 4, 10, 500, 3, 1, "x")));
}

TEST_F(WebRecords, AGiftOrderChangesTheBalanceAndThatGiftsStock) {
    configure();
    const auto reply = watch<GiftExchangeHttpObject>();
    run([&] { web.QueryExchangeGift(); },
        R"([{"giftId":2},{"giftId":3,"remainExchangeTimes":1,"lastExchangeTime":8,"everyDayStock":5,"stock":9}])");
    run([&] { web.RequestExchangeGift(42, 3, "n", "1", "", "a"); }, R"({"ret":0,"ticket":8,"id":3,"everyDayStock":4})");

    EXPECT_THAT(asked(), ElementsAre(testing::EndsWith("&name=n&mobile=1&address=a&gift_id=3")));
    EXPECT_THAT(analytics, ElementsAre("purchaseItem(Card, 1, 20000)", "useItem(Card, 1)"));
    EXPECT_EQ(reply->giftId, 3);
    EXPECT_EQ(player.ticket, 8);
    EXPECT_THAT(global.getGiftExchangeInfo()->gifts, ElementsAre(FieldsAre(2, 0, 0, 0, 0), FieldsAre(3, 0, 8, 4, 9)));
}

TEST_F(WebRecords, ClaimedMailsComeFirstAndKeepTheirOrder) {
    Mail& mail = *global.getMail();
    const auto id = [](int value) { return testing::Field(&SystemEmail::id, value); };
    run([&] { web.getPostMail(); }, R"({"ret":0,"sys_email":[{"id":8},{"id":9}],
        "award_email":[{"id":1},{"id":2,"status":1},{"id":3},{"id":4,"status":1}]})");

    mail.setMailOrder();
    mail.markAwardIsGetByIndex(3);
    mail.markAwardIsGetByIndex(4);
    mail.deleteEmailByIndex(Mail::awardType, -1);
    mail.deleteEmailByIndex(Mail::systemType, 0);
    EXPECT_THAT(mail.award_email, ElementsAre(id(2), id(4), id(3), id(1)));
    EXPECT_THAT(mail.sys_email, ElementsAre(id(9)));

    run([&] { web.getPostMail(); }, R"({"ret":0})");
    EXPECT_THAT(mail.sys_email, IsEmpty());
}

TEST_F(WebRecords, ADeletedItemLeavesTheBagAndStillTellsItsOtherObservers) {
    struct : ISkinItemObserver {
        void OnDeleteItem(SkinItemDto* item) override { name = item->name; }
        std::string name;
    } window;
    SkinItemDtoList& bag = *global.getSkinItemDtoList();
    run([&] { web.QueryPackage(); }, R"([{"id":1,"type":5,"using":1,"name":"Coral"},{"id":2,"type":3,"using":2}])");
    run([&] { web.QueryPackage(); }, R"({"ret":5})");
    EXPECT_THAT(bag.getSkinItemDtoListByType(SkinItemDto::cannonSkin), ElementsAre(bag.find(1)));
    EXPECT_TRUE(bag.find(1)->inUse);
    EXPECT_FALSE(bag.find(2)->inUse);

    CommonMsgHandler::sharedMsgHandler()->onHttpReply.connect(
        [&bag](const BaseHttpObject& reply) { bag.find(reply.as<SkinItemDto>()->id)->DeleteSelf(); });
    bag.find(1)->AddObserver(&window);
    run([&] { web.RequestSaleItem(1); }, R"({"ret":1})");
    EXPECT_EQ(window.name, "Coral");
    EXPECT_THAT(bag.getSkinItemDtoListByType(SkinItemDto::anyItem), ElementsAre(bag.find(2)));
}

TEST_F(WebRecords, RowsTakeNothingFromTheRowBefore) {
    const auto match = watch<MatchRankObject>();
    run([&] { web.QueryMatchRank(); },
        R"([{"player_id":1,"pic_id":2,"nick_name":"a","coin":300,"rank":1},{"player_id":5}])");
    EXPECT_EQ(match->ret, 1);
    EXPECT_THAT(match->rows, ElementsAre(FieldsAre(1, 2, "a", 300, 1), FieldsAre(5, 0, "", 0, 0)));

    const auto ranks = watch<AllRankListObject>();
    run([&] { web.getRankList(1); },
        R"({"ret":0,"content":[{"type":1,"rankInfos":[{"player_id":1,"pic_id":2,"nick_name":"a","value":3,"ranking":4},{}]}]})");
    EXPECT_THAT(ranks->boards.content,
                ElementsAre(FieldsAre(ElementsAre(FieldsAre(1, 2, "a", 3, 4), FieldsAre(0, 0, "", 0, 0)), 1)));

    run([&] { web.getUserOrder(42); },
        R"({"list":[{"order_no":1,"create_time":2,"yuan":600,"status":3},{"order_no":4}]})");
    EXPECT_THAT(CUserOrderPro::s_userOrderData, ElementsAre(FieldsAre(1, 2, 600, 3), FieldsAre(4, 0, 0, 0)));
}

TEST_F(WebRecords, FeedbackIsAnsweredInADialog) {
    run([&] { web.userFeedBack(1, "hello"); }, R"({"ret":0,"msg":"Thanks"})");
    EXPECT_TRUE(game.showsText("Thanks"));
}

}  // namespace
