/*
 * Claims and deletes mails in the mailbox window, and checks the rows on screen as well as the
 * mails and the gold on the server. The fixture empties the mailbox first, so a test knows which
 * rows it will see. Mails are sent before the window opens; erasing one on the server afterwards
 * leaves a row whose requests are refused, and the tests of refusals rest on that.
 */
#include "Customer.h"
#include "shop/mail/CPostMailLayer.h"
#include "ui/waiting/HttpLoadingLayer.h"
#include "ui/widgets/RichTextEx.h"

namespace {

class Mailbox : public testing::Test {
protected:
    Mailbox() {
        // `mails` returns a vector of its own, so erasing from the store does not disturb the
        // loop.
        for (const server::Mail& mail : mails()) game.store().mails.erase(mail);
    }

    std::vector<server::Mail> mails() { return game.store().mailboxOf(game.player()); }
    server::Mail send(const std::string& title, int gold, const std::string& content = "祝您满载而归！") {
        return game.store().sendMail(game.player(), {.title = title, .content = content, .reward = {.gold = gold}});
    }
    void open() { game.tap("bt_youjian.png").waitFor<CPostMailLayer>(); }
    void press(std::string_view picture) { game.tap(picture).waitUntilGone<HttpLoadingLayer>(); }

    Customer game;
};

TEST_F(Mailbox, ARewardIsClaimedOnceAndOnlyThenDeleted) {
    send("周末礼物", 500);
    open();
    EXPECT_FALSE(game.tapText("周末礼物").shows("shanchu.png"));

    press("btn_lingqu.png");
    // Three frames without a dialog show that a tap on the mark of a claimed reward sets off
    // nothing; 10000 and 500 make 10500.
    game.waitForText("10500").tap("yj_yilingqu.png").step(3);
    EXPECT_FALSE(game.find<CommonDialog>());
    EXPECT_EQ(game.account().gold, 10500);

    game.tapText("周末礼物");
    press("shanchu.png");
    EXPECT_FALSE(game.showsText("周末礼物"));
    EXPECT_THAT(mails(), testing::IsEmpty());
}

TEST_F(Mailbox, RowsStayTrueToTheirMailsAfterARefusal) {
    const std::array notices{send("甲", 0), send("乙", 0), send("丙", 0)};
    open();
    game.tap("yj_xitong.png").tapText("乙");
    EXPECT_FALSE(game.shows("btn_lingqu.png"));

    // Only the middle mail is gone from the server. If the refusal shifted the rows against their
    // mails, the titles tapped next would delete the wrong ones.
    game.store().mails.erase(notices[1]);
    press("shanchu.png");
    game.tapText(text("btn_title_confirm"));
    for (const char* title : {"甲", "丙"}) {
        game.tapText(title);
        press("shanchu.png");
        EXPECT_FALSE(game.showsText(title));
        EXPECT_THAT(mails(), testing::Not(testing::Contains(testing::Field(&server::Mail::title, title))));
    }
}

TEST_F(Mailbox, ARefusedClaimOrDeletionLeavesTheMailAsItWas) {
    const std::array withdrawn{send("周末礼物", 500), send("停服通知", 0)};
    open();
    for (const server::Mail& mail : withdrawn) game.store().mails.erase(mail);
    // Each time in the server's words, since the server did answer.
    const auto beRefused = [this](std::string_view button) {
        press(button);
        game.readMessage("这封邮件已经不在了。");
    };

    // The second try shows that the button is still there and that a refusal does not block it.
    beRefused("btn_lingqu.png");
    beRefused("btn_lingqu.png");
    game.tapText("周末礼物");
    EXPECT_FALSE(game.shows("yj_yilingqu.png"));
    EXPECT_FALSE(game.shows("shanchu.png")) << "its reward would go with it";

    game.tap("yj_xitong.png").tapText("停服通知");
    for (int attempt = 0; attempt < 2; ++attempt) beRefused("shanchu.png");
    EXPECT_TRUE(game.tap("yj_jiangli.png").tap("yj_xitong.png").showsText("停服通知"));
}

TEST_F(Mailbox, AClaimIsAnsweredAfterTheMailboxHasClosed) {
    send("周末礼物", 500);
    open();
    // The window closes right after the tap, so the reply finds no mailbox to return to.
    game.tap("btn_lingqu.png").find<CPostMailLayer>()->close();
    game.waitUntilGone<HttpLoadingLayer>();
    EXPECT_EQ(game.account().gold, 10500);
}

TEST_F(Mailbox, RowsShowTheDaysLeftAndTheAttachment) {
    constexpr std::int64_t hour = 3'600'000;
    std::string story;
    for (int line = 0; line < 5; ++line) story += "感谢您一直以来对蓝湾的支持与厚爱，";
    send("大奖赛第一名", 5000, story);
    send("补偿", 100);
    send("周末礼物", 200);
    open();

    Mail& record = *CommonGlobal::getInstance()->getMail();
    // Times are in milliseconds. Days are rounded up and 1 is the least: 25 hours give 2, 72 give
    // 3, and an end 30 hours ago still gives 1.
    for (const auto& [index, hours] : {std::pair{0, 25}, {1, 72}, {2, -30}}) {
        record.award_email.at(index).end_time = record.sys_time + hours * hour;
    }
    record.award_email[0].award = "1,7=七颗珍珠";
    record.award_email[1].status = 1;
    game.tapText("补偿").saveScreenshot("mail");
    for (const int days : {1, 2, 3}) EXPECT_TRUE(game.showsText(text("post_mail_remainTime", days))) << days;
    EXPECT_TRUE(game.showsIn<CPostMailLayer>("七颗珍珠"));
}

// The content fills its row up to the full stop, and the attachment follows in another colour.
TEST_F(Mailbox, NoRowOfAMailBeginsWithAFullStop) {
    send("补偿", 1234, "您的比赛补偿已经发放到邮箱，附件里有些金币，请仔细查看。");
    open();
    CommonGlobal::getInstance()->getMail()->award_email.at(0).award = "1,1234=1234金币";
    game.tapText("补偿").saveScreenshot("mail-punctuation");
    // The first row holds 26 characters and a 27th would fit, but not the full stop after it. So
    // the last character of the sentence moves down together with the stop.
    EXPECT_THAT(game.textRows(*game.find<RichTextEx>()),
                testing::ElementsAre("您的比赛补偿已经发放到邮箱，附件里有些金币，请仔细查", "看。1234金币"));
}

}  // namespace
