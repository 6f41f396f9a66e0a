// Replies that the game cannot read, from a web server in front of the real one: each fails its request, in the
// server's words where it sent some, and nobody is sent back to the login.
#include <gmock/gmock.h>

#include "Classes/support/Journey.h"
#include "GameApplication.h"
#include "activity/CongratulationsLayer.h"
#include "common/CommonGlobal.h"
#include "common/Texts.h"
#include "http/Reply.h"
#include "lobby/FishLobbyScene.h"
#include "lobby/login/LoadingScene.h"
#include "proxy/PriorEnterRoomSocketProxy.h"
#include "room/scene/FishGameScene.h"
#include "support/CannedWebServer.h"
#include "ui/dialogs/CommonDialog.h"

namespace {

class UnreadableReplies : public testing::Test {
protected:
    void enterRoom() {
        LoadingScene::loadTableArt();
        GameApplication::getInstance()->scheduleKeepAlive();
        PriorEnterRoomSocketProxy::getInstance()->CheckRoom(1, game.player());
        game.waitFor<FishGameScene>().advance(0.5, 0.05);
    }

    void enterLobby() {
        CommonGlobal::getInstance()->editLoginProt().popupActLayout = 0;
        GameApplication::getInstance()->scheduleKeepAlive();
        Stage::get().replaceScene(FishLobbyScene::create());
        game.step(2);
    }

    /// Each answer in turn is the only one to a claim of the reward, and the player sees the message, reads it and
    /// stays where they were. Then the real server answers, and pays.
    template <class Place>
    void claimTheRewardThrough(const std::vector<std::pair<std::string, std::string>>& answersAndMessages) {
        game.advance(65, 1).waitForText(text("dianjilingqu")).tap("icon_normal_award.png");
        for (const auto& [answer, message] : answersAndMessages) {
            web.answer("online_reward.html", {.body = answer});
            game.tap("btn_lingqu.png").waitForText(message).saveScreenshot("unreadable-reward");
            EXPECT_FALSE(game.showsText(text("multi_login_error"))) << answer;
            game.tapText(text("btn_title_confirm")).advance(1);
            EXPECT_TRUE(game.find<Place>()) << answer;
            EXPECT_FALSE(game.find<CommonDialog>()) << answer;
        }
        web.forgetAnswers();
        const std::int64_t gold = game.account().gold;
        game.tap("btn_lingqu.png").waitFor<CongratulationsLayer>();
        EXPECT_EQ(game.account().gold, gold + 500);
    }

    Journey game;
    CannedWebServer web{CannedWebServer::relayingTo(game.servers.webPort())};
    const std::vector<std::pair<std::string, std::string>> answers{
        {R"({"ret":"1.5"})", std::string{timeoutText}},
        {R"({"ret":"abc","msg":"奖励正在路上"})", "奖励正在路上"},
    };
};

TEST_F(UnreadableReplies, AnOnlineRewardAtTheTableFailsAndTheVisitGoesOn) {
    game.signIn();
    enterRoom();
    game.sendRequestsTo(web.port());
    claimTheRewardThrough<FishGameScene>(answers);
}

TEST_F(UnreadableReplies, AnOnlineRewardInTheLobbyFailsWithWordsAndThePlayerStays) {
    game.signIn();
    enterLobby();
    game.sendRequestsTo(web.port());
    claimTheRewardThrough<FishLobbyScene>(answers);
}

}  // namespace
