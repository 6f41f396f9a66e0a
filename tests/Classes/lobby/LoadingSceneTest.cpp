#include <gmock/gmock.h>

#include "Classes/support/TestGame.h"
#include "lobby/login/LoadingScene.h"
#include "lobby/login/LoginAndRegistScene.h"
#include "support/CannedWebServer.h"

namespace {

/// A client of version 5.
class Loading : public testing::Test {
protected:
    /// Returns once the version check is answered, before the pictures are loaded.
    void start(int status, const std::string& body) {
        server.answer("", {.status = status, .body = body});
        game.startLoading();
    }

    CannedWebServer server;
    TestGame game{{.settings = {{"version", "5"}, {"lobby_port", std::to_string(server.port())}}}};
};

TEST_F(Loading, OnlyAVersionBelowBothLimitsIsHeldBack) {
    const std::vector<std::pair<std::string, bool>> cases{{R"({"last_v": 7, "lest_v": 6})", false},
                                                          {R"({"last_v": 7, "lest_v": 5})", true},
                                                          {R"({"last_v": 5, "lest_v": 9})", true},
                                                          {R"({"ret": 0})", true}};
    for (const auto& [version, goesOn] : cases) {
        start(200, version);
        EXPECT_TRUE(game.find<LoadingScene>()) << version;
        EXPECT_EQ(game.advance(2).find<LoginAndRegistScene>() != nullptr, goesOn) << version;
    }
}

TEST_F(Loading, AFailedVersionCheckCanOnlyEndTheGame) {
    start(500, "");
    game.advance(2).back();
    EXPECT_TRUE(game.find<LoadingScene>());
    EXPECT_TRUE(game.showsText(text("check_version_error")));
    EXPECT_FALSE(game.shows("guanbi_01.png"));
    EXPECT_FALSE(game.engine().isQuitting());

    game.tap(game.find<ZuGameButton>());
    EXPECT_TRUE(game.engine().isQuitting());
}

TEST_F(Loading, AVersionCheckThatCannotBeReadFailsInTheServersWordsOrTheGamesOwn) {
    const std::pair<const char*, std::string> cases[] = {{R"({"ret":"x","msg":"服务器维护中"})", "服务器维护中"},
                                                         {R"({"ret":1.5})", text("check_version_error")}};
    for (const auto& [answer, message] : cases) {
        start(200, answer);
        EXPECT_TRUE(game.advance(2).showsText(message)) << answer;
        EXPECT_TRUE(game.find<LoadingScene>()) << answer;
    }
}

}  // namespace
