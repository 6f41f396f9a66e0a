// What all operations share: their addresses, what their answers and failures post, and what stays out of the log.

#include "Classes/http/WebApi.h"
#include "common/Texts.h"

using testing::HasSubstr;
using testing::Not;

namespace {

// Keeps one table of operations with their expected outcomes, so that each kind of bad answer can
// be tried on all of them by the same loop.
class WebPipeline : public WebApi {
protected:
    // The lines are written as they are posted: code, result and, if there is one, the message,
    // with a space between. An empty list means that nothing may be posted.
    struct Row {
        Operation operation;
        std::string target;
        /// What is posted for the answer {"ret":0}, for the server's error, and for no answer.
        Lines onZero, onServerError, onFailure;
    };

    // Builds the rows afresh on each call. Their closures outlive this function, which works
    // because they reach only web, a member, through this. One that used a local from here would
    // be left with a dangling reference.
    std::vector<Row> lobbyOperations() {
        const auto versionText = " " + text("check_version_error");
        const auto roomText = " " + text("enter_room_error");
        // For operations that say nothing when the transfer fails. An error from the server still
        // goes out as 9100, with 0 as its result.
        const auto silent = [](Operation operation, const std::string& target, const Lines& onZero) {
            return Row{std::move(operation), target, onZero, {"9100 0 bye"}, {}};
        };
        // For operations that report success and failure under their own code with the same
        // default text. The server's error moves to 9100 and keeps its -2, unlike in the silent
        // rows.
        const auto inPlace = [&](Operation operation, const std::string& target, const std::string& code) {
            return Row{std::move(operation),
                       target,
                       {code + " 0" + versionText},
                       {"9100 -2 bye"},
                       {code + " -1" + versionText}};
        };
        // The plain {"ret":0} has no list in it, so for these operations it is as much a failure
        // as an error or no answer, and all three outcomes are the same line.
        const auto list = [&](Operation operation, const std::string& target, const std::string& code) {
            const Lines noList{code + " -1" + roomText};
            return Row{std::move(operation), target, noList, noList, noList};
        };
        // These keep the server's error under their own code, along with its words. The result for
        // a failed transfer differs between them, -1 or -101, so each row passes it in.
        const auto retOne = [&](Operation operation, const std::string& target, const std::string& code,
                                const std::string& failure) {
            return Row{
                std::move(operation), target, {code + " 0"}, {code + " -2 bye"}, {code + " " + failure + roomText}};
        };

        // The first two rows post 0 even for a ret of -2, so for them only a failed transfer is an
        // error. The rows with free text also fix the encoding: a space becomes %20 and a hyphen
        // %2D, while a slash in a form value stays as it is.
        return {
            {[&] { web.qryGameInfoList(); }, "cfg/get_cfg.html?" + tail, {"9006 0"}, {"9006 0"}, {"9006 -2"}},
            {[&] { web.qryGameTaskList(); }, "tl/42/taskload.html?" + tail, {"9016 0"}, {"9016 0"}, {"9016 -2"}},
            {[&] { web.RequestOnlineReward(7, 3); },
             "olr/7/3/online_reward.html?" + tail,
             {"9020 0"},
             {"9100 0 bye"},
             {"9020 -2"}},
            {[&] { web.RequestLoginReward(7, 6); },
             "la/7/6/login_reward.html?" + tail,
             {"9010 0"},
             {"9100 0 bye"},
             {"9010 -2"}},
            {[&] { web.getGameMessage(1781092800123); },
             "gm/42/get_msg.html?last_time=1781092800123&" + tail,
             {},
             {"9100 -2 bye"},
             {}},
            {[&] { web.RequestExchangeCode(7, "123"); },
             "ce/7/123/code_exchange.html?" + tail,
             {"9015 0"},
             {"9100 -2 bye"},
             {"9015 -1 服务器超时"}},
            {[&] { web.RequestExchangeGift(7, 3, "鱼 a", "139", "a@b.cn", "1/2-3"); },
             "gift_exchange.shtml?" + tail +
                 "&player_id=7&name=%E9%B1%BC%20a&mobile=139&email=a%40b.cn&address=1/2%2D3&gift_id=3",
             {"9014 0"},
             {"9100 -2 bye"},
             {"9014 -1 服务器超时"}},
            {[&] { web.getRankList(2); },
             "rl/42/2/rank_list.html?" + tail,
             {"9050 0" + versionText},
             {"9050 -2" + versionText},
             {"9050 -1" + versionText}},
            {[&] { web.QueryMatchRank(); },
             "get_match_records.shtml?player_id=42&room_id=-1&" + tail,
             {"9052 0" + roomText},
             {"9052 -2 bye"},
             {"9052 -1" + roomText}},
            silent([&] { web.RequestKeeplive(7); }, "ol/7/online_keep.html?" + tail, {}),
            silent([&] { web.getAccountSync(); }, "as/42/account_syn.html?" + tail, {"9013 0"}),
            silent([&] { web.getUserOrder(7); }, "cr/7/charge_history.html?" + tail, {"9051 0"}),
            silent([&] { web.userFeedBack(4, "a-b_c /."); },
                   "feedback.shtml?" + tail + "&player_id=42&type=4&content=a%2Db%5Fc%20/. []", {}),
            inPlace([&] { web.getPostMail(); }, "get_email.shtml?player_id=42&" + tail, "520520"),
            inPlace([&] { web.getPostMailAward(8); }, "get_email_reward.shtml?email_id=8&player_id=42&" + tail,
                    "520521"),
            inPlace([&] { web.deletePostMail(2, 8); }, "delete_email.shtml?type=2&email_id=8&player_id=42&" + tail,
                    "520522"),
            inPlace([&] { web.getAllWinningRecord(); }, "lucky_record.shtml?" + tail, "520523"),
            inPlace([&] { web.getFreeWinningTimes(); }, "lucky_free.shtml?player_id=42&" + tail, "520524"),
            inPlace([&] { web.getPlayerWinningRecord(3); }, "lucky_personal.shtml?player_id=42&page_no=3&" + tail,
                    "520525"),
            inPlace([&] { web.getWinning(); }, "lucky_draw.shtml?player_id=42&" + tail, "520526"),
            list([&] { web.QueryPackage(); }, "storage.shtml?player_id=42&item_type=5&" + tail, "9017"),
            list([&] { web.QueryExchangeGift(); }, "ge/42/exchange_pre.html?" + tail, "90140"),
            list([&] { web.QueryPropertyShop(); }, "shop.shtml?player_id=42&type=1&" + tail, "10001"),
            retOne([&] { web.RequestBuyProperty(8); }, "shopbuy.shtml?player_id=42&item_id=8&" + tail, "9202", "-1"),
            retOne([&] { web.RequestSaleItem(8); }, "shopsellitem.shtml?player_id=42&item_id=8&" + tail, "9018",
                   "-101"),
            retOne([&] { web.RequestUseAndUnuseItem(8, true); },
                   "storageuse.shtml?player_id=42&item_id=8&actionType=1&" + tail, "9019", "-101"),
            retOne([&] { web.RequestUseAndUnuseItem(8, false); },
                   "storageuse.shtml?player_id=42&item_id=8&actionType=2&" + tail, "9019", "-101"),
        };
    }
};

TEST_F(WebPipeline, EachOperationAsksAtItsAddressAndPostsItsOutcome) {
    for (const Row& row : lobbyOperations()) {
        SCOPED_TRACE(row.target);
        EXPECT_EQ(run(row.operation, R"({"ret":0})"), row.onZero);
        // Has to stand between the runs, because asked() tells of the latest run only.
        EXPECT_THAT(asked(), ElementsAre("/zu_fish/" + row.target));
        EXPECT_EQ(run(row.operation, R"({"ret":-2,"msg":"bye"})"), row.onServerError);
        // The body is the one that succeeded above, so the status of 500 alone must bring the
        // failure.
        EXPECT_EQ(run(row.operation, R"({"ret":0})", 500), row.onFailure);
    }
}

TEST_F(WebPipeline, ABodyThatIsNotJsonIsAFailure) {
    // Besides an empty body, a page of HTML and an object without its closing brace, there are
    // 100,000 open brackets. A parser that recursed once for each of them could run out of stack,
    // and the test would crash instead of seeing a failure.
    for (const std::string& body :
         Lines{"", "<h1>Bad Gateway</h1>", R"({"ret":0,"coin":5)", std::string(100'000, '[')}) {
        for (const Row& row : lobbyOperations()) {
            EXPECT_EQ(run(row.operation, body), row.onFailure) << row.target << " on " << body.substr(0, 20);
        }
    }
}

TEST_F(WebPipeline, ValuesOfTheWrongTypeReadAsNothing) {
    // The value -1e300 is a valid number but far outside the range of any integer, so it has to
    // read as nothing too.
    for (const std::string value : {"null", "true", "-1e300", R"("x")", "[[],7,null]", R"({"reward":[],"login":3})"}) {
        std::string body = R"({"ret":0)";
        for (const char* key : {"games", "goods", "gifts", "online", "activity", "vipCfg", "taskList", "coin", "list",
                                "content", "records", "award_email", "online_reward", "everyDayStock", "id"}) {
            // Gives every key the same unsuitable value, as in {"ret":0,"games":null,"goods":null
            // and so on. The closing brace is added only when the body is sent.
            body += formatted(R"(,"%s":%s)", key, value);
        }
        // The result of 0 is still readable, so the outcome must be that of a plain {"ret":0}.
        for (const Row& row : lobbyOperations()) EXPECT_EQ(run(row.operation, body + "}"), row.onZero) << row.target;
    }
    // Coin was among the keys in every round, so none of the values may have ended up as gold.
    EXPECT_EQ(player.coin, 0);
}

TEST_F(WebPipeline, AResultSentAsATextIsItsNumberAndAnyOtherFailsTheRequestInTheServersWords) {
    const auto inWords = [](Lines failure) {
        // Cuts a line at its second space and puts the server's word there, so "9015 -1 服务器超时"
        // becomes "9015 -1 bye". A line without a second space, such as "9006 -2", is kept whole
        // and extended. An empty list stays empty, so silent operations stay silent.
        for (std::string& line : failure) line = line.substr(0, line.find(' ', line.find(' ') + 1)) + " bye";
        return failure;
    };
    for (const Row& row : lobbyOperations()) {
        SCOPED_TRACE(row.target);
        EXPECT_EQ(run(row.operation, R"({"ret":"0"})"), row.onZero);
        // The message stands before the result here, so reading must not depend on the order of
        // the keys.
        EXPECT_EQ(run(row.operation, R"({"msg":"bye","ret":"-2"})"), row.onServerError);
        // Only the exact text of a whole number counts, so "0.0" and " 0" fail although "0"
        // passes. The number 99999999999 is whole but does not fit into 32 bits.
        for (const std::string ret :
             {R"("x")", R"("")", R"("0.0")", R"(" 0")", "0.5", "-1.5", "99999999999", "null", "true", "{}", "[0]"}) {
            // Without a message the operation's own failure text is used. With one, in the next
            // check, the server's word takes its place while code and result stay the same.
            EXPECT_EQ(run(row.operation, R"({"ret":)" + ret + "}"), row.onFailure) << ret;
            EXPECT_EQ(run(row.operation, R"({"msg":"bye","ret":)" + ret + "}"), inWords(row.onFailure)) << ret;
        }
    }
}

TEST_F(WebPipeline, OtherResultsAndMissingOnesFollowTheOperationsCheck) {
    const auto versionText = text("check_version_error");
    const std::string refusal = R"({"ret":3,"msg":"no","free":9})";
    EXPECT_THAT(run([&] { web.getFreeWinningTimes(); }, refusal), ElementsAre("9100 3 no"));
    // The refusal offers a free of 9, which must not be taken as loaded.
    EXPECT_FALSE(global.getFreeWinningTimes()->loaded);
    EXPECT_THAT(run([&] { web.getPostMail(); }, refusal), ElementsAre("520520 3 no"));
    // There is no message in this answer, so the default text fills in, while the 2 is still
    // passed on.
    EXPECT_THAT(run([&] { web.getPostMailAward(8); }, R"({"ret":2})"), ElementsAre("520521 2 " + versionText));
    EXPECT_THAT(run([&] { web.RequestExchangeCode(7, "1"); }, refusal), ElementsAre("9015 3 no"));
    EXPECT_THAT(run([&] { web.getAccountSync(); }, refusal), IsEmpty());

    // A missing result means something else for each operation: here it is posted as -1, for the
    // exchange code and the sale below as 0.
    EXPECT_THAT(run([&] { web.getFreeWinningTimes(); }, R"({"free":2})"), ElementsAre("520524 -1 " + versionText));
    // The value is taken although the post says -1, because the answer itself was readable.
    EXPECT_EQ(global.getFreeWinningTimes()->free, 2);
    EXPECT_THAT(run([&] { web.RequestExchangeCode(7, "1"); }, R"({"coin":5})"), ElementsAre("9015 0"));
    // The coin of 5 in the exchange's answer is not credited to the player.
    EXPECT_EQ(player.coin, 0);
    EXPECT_THAT(run([&] { web.RequestSaleItem(8); }, "{}"), ElementsAre("9018 0 " + text("enter_room_error")));
}

TEST_F(WebPipeline, NoValueAddsASegmentAFieldOrAParameter) {
    // The bar, the ampersand and the hash would each end the field, the parameter or the query if
    // sent as they are. The long run of x shows that the address is not cut short.
    player.tag = "a|b&c#" + std::string(2000, 'x');
    run([&] { web.RequestExchangeCode(7, "../x?y"); }, "{}");
    EXPECT_THAT(asked(), ElementsAre("/zu_fish/ce/7/..%2Fx%3Fy/code_exchange.html?params=42|a%7Cb%26c%23" +
                                     std::string(2000, 'x') + "|P|5|C|G|DEV|pkg"));

    // Encoding cannot help here, since dots are not reserved, and as whole path segments they
    // would be resolved to another address. So no request is sent, and the player sees the usual
    // failure.
    for (const char* dots : {".", ".."}) {
        EXPECT_THAT(run([&] { web.RequestExchangeCode(7, dots); }), ElementsAre("9015 -1 服务器超时"));
        EXPECT_THAT(asked(), IsEmpty());
    }
}

TEST_F(WebPipeline, SecretsStayOutOfTheLog) {
    // Puts the same marker wherever a call takes a password, a token, a code or personal details,
    // so that one search of the log covers them all.
    const Operation everything = [&] {
        web.loginRequest(HttpUtils::accountPath("ann", "SECRET", false, "login"), false);
        web.QiHuSDKLoginRequest("SECRET", "SECRET");
        web.ppLoginGame("SECRET");
        web.kyLoginGame("SECRET", "7");
        web.BfSdkLoginRequest("SECRET", "SECRET", "DEV", "pkg");
        web.YJSDKLoginGame("SECRET", "1", "2", "SECRET");
        web.RequestExchangeCode(7, "SECRET");
        web.RequestExchangeGift(7, 3, "SECRET", "SECRET", "SECRET", "SECRET");
        web.checkTransactions("9", "SECRET", false);
        web.requestQiHuOrder(1, 0);
        web.requestDaeOrder(1, 0);
    };
    const std::string answer = R"({"ret":0,"tag":"SECRET","user_id":"SECRET","oid":9,"daeSeftPwd":"SECRET",)"
                               R"("player":{"login_name":"SECRET","login_pwd":"SECRET","nick_name":"Ann"},)"
                               R"("url":"http://pay/done?oid=9&sign=SECRET&key=SECRET"})";
    run(everything, answer);
    // The first 60 characters end inside the name daeSeftPwd, after two marked values. The answer
    // no longer parses, so its text must not be logged raw either.
    run(everything, answer.substr(0, 60));

    EXPECT_THAT(game.log(), Not(HasSubstr("SECRET")));
    // TOKEN and DEV come from the signed-in player and the device, and 246810 from the address
    // that kyLoginGame builds, so they need checks besides the marker.
    EXPECT_THAT(game.log(), Not(HasSubstr("TOKEN")));
    EXPECT_THAT(game.log(), Not(HasSubstr("246810")));
    EXPECT_THAT(game.log(), Not(HasSubstr("DEV")));
    // The checks above would pass on an empty log. This one and the next make sure that addresses
    // and answers are logged, with only the sensitive parts masked.
    EXPECT_THAT(game.log(), HasSubstr("/zu_fish/ce/7/***/code_exchange.html?params=42|***|P|5|C|G|***|pkg"));
    EXPECT_THAT(game.log(), HasSubstr(R"("nick_name":"Ann")"));
}

TEST_F(WebPipeline, NothingIsPostedAfterTheClientIsDestroyed) {
    const auto askAndLeave = [&] {
        web.getPostMail();
        // Waits until the answer is in, but no frame has handled it yet. Destroying the client
        // then leaves a finished reply with nobody to receive it, which is the case that must stay
        // silent.
        HttpClient::get().waitForTransfers();
        HttpUtils::destoryHttpUtils();
    };
    EXPECT_THAT(run(askAndLeave, "{}"), IsEmpty());
}

}  // namespace
