/*
 * Plays one long session with several kinds of login, a purchase, a redeemed code, a gift order
 * and some fishing, and then searches all that was logged for secrets. Output is captured from
 * before the game is made until the journey is over, and the log file on the device is read as
 * well. Both must name the requests that were sent, and neither may hold a password, code, address
 * or key used on the way. The steps build on each other: the account registered last is the one
 * that buys, orders and fishes.
 */
#include <gmock/gmock.h>

#include "Activity.h"
#include "Classes/support/Journey.h"
#include "JavaPart.h"
#include "Utils/bridge/BridgeUtils.h"
#include "common/LoginManager.h"
#include "engine/io/Files.h"
#include "engine/widget/EditBox.h"
#include "lobby/FishLobbyScene.h"
#include "lobby/login/LoginAndRegistScene.h"
#include "lobby/rooms/RoomCard.h"
#include "room/scene/FishGameScene.h"
#include "shop/gifts/GiftExchange.h"

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

namespace {

constexpr const char* password = "anemone7";
constexpr const char* redeemCode = "5201314";
constexpr const char* phone = "13800138000";
constexpr const char* street = "CoralRoad88";

/// All that the process writes to its standard output and error, the servers and the JVM included, with the log
/// switched to the terminal as by --verbose.
class Terminal {
public:
    Terminal() {
        // The variable is set before the game is made, as the fixture constructs its Terminal
        // first.
        setenv("REEFRUN_VERBOSE", "1", 1);
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
    }
    // Ends a capture that no test has read, since GoogleTest allows only one capture of a stream
    // at a time.
    ~Terminal() { text(); }

    /// Ends the capture.
    const std::string& text() {
        // The captured output can be fetched only once, so it is kept for later calls.
        if (!text_) text_ = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
        return *text_;
    }

private:
    std::optional<std::string> text_;
};

class Secrets : public testing::Test {
protected:
    void fillIn(const std::vector<std::string>& texts) {
        auto boxes = game.findAll<EditBox>();
        // The texts go into the boxes from the top of the screen down, whatever order the boxes
        // are found in.
        std::stable_sort(boxes.begin(), boxes.end(),
                         [](Node* a, Node* b) { return a->worldBounds().top() > b->worldBounds().top(); });
        for (std::size_t row = 0; row < texts.size(); ++row) {
            // Clears what the game filled in beforehand, so that the entry is not added to it.
            boxes.at(row)->setText("");
            game.tap(boxes[row]).enter(texts[row]);
        }
    }

    // Presses back until no popup layer is left over the lobby.
    void reachLobby() {
        game.waitFor<FishLobbyScene>().step();
        while (game.find<CommonLayer>()) game.back().step();
    }

    void leaveLobby() {
        game.find<FishLobbyScene>()->backToLoginScene();
        game.waitUntilGone<FishLobbyScene>();
    }

    void openAccountPage() {
        game.waitFor<LoginAndRegistScene>().find<LoginAndRegistScene>()->selectAccountLoginLayer();
        game.advance(0.3);
    }

    void logInEveryWay() {
        game.waitFor<LoginAndRegistScene>().tap("btn_zhanghaodenglu_360.png");
        reachLobby();
        leaveLobby();

        openAccountPage();
        game.tap("kuaisukaishi.png");
        reachLobby();
        // The next step needs the login page to stay open. The last return to the lobby, at the
        // end of this method, relies on a login that happens without a tap.
        LoginManager::getInstance()->setAutoLogin(false);
        leaveLobby();

        openAccountPage();
        // No such account exists yet, so this login is refused and the password also passes
        // through a failed request.
        fillIn({"nemo", password});
        game.tap("btn_denglu_01.png").waitForText("账号或密码错误。").back().tap("btn_zhuce.png");
        fillIn({"nemo", password, password, "Nemo"});
        game.tap("btn_zhuce.png");
        reachLobby();

        // The tickets pay for the gift later. They are added in the store, so the player leaves
        // and comes back for the game to learn of them.
        game.store().edit(game.player(), [](server::Account& account) { account.tickets = 100'000; });
        leaveLobby();
        reachLobby();
    }

    void buyAndRedeem() {
        game.tap("shop.png").tapText("20000金币").waitForPicture("vip_jiaquntishi.png").step(3).tap("guanbi_01.png");
        game.tap("btn_duihuanma.png");
        fillIn({redeemCode});
        game.tap("btn_lingqu.png").waitForText("获得").tap("btn_queding_01.png").back();
    }

    void orderGift() {
        game.tap("telmoney.png").waitFor<GiftExchange>().tapText("10元充值卡");
        fillIn({"Nemo", phone, "nemo@example.com", street});
        game.tap("duihuan_anniu.png").waitForText("成功兑换").tap("btn_queding_01.png").back();
    }

    void fish() {
        const std::int64_t gold = game.account().gold;
        game.tap(game.findAll<RoomCard>().front()).waitFor<FishGameScene>().advance(1).tap(Vec2{500, 350});
        // Waits until the server's account shows that shots were counted, and only then plays on.
        game.waitUntil([&] { return game.account().gold != gold; }).advance(16, 1);
        game.back().tapText(text("btn_title_confirm")).waitFor<FishLobbyScene>();
    }

    // Members are made in this order and destroyed in reverse, so the capture begins before the
    // JVM and the servers start and ends after they are gone.
    Terminal terminal;
    app::JavaPart java;
    Journey game{{.fromTheStart = true}};
    app::Activity activity;
};

TEST_F(Secrets, StayOutOfTheLogAndOffTheTerminalThroughAWholeJourney) {
    logInEveryWay();
    buyAndRedeem();
    orderGift();
    fish();

    const Files& files = Files::get();
    // These values differ from run to run or machine to machine, so they are read back after the
    // journey. A missing file throws and fails the test.
    const std::string storeUser = files.read(files.writablePath() + "identity/store_user").value();
    const std::string deviceCode = BridgeUtils::getInstance()->getUniqueString();
    const std::string logFile = files.read(files.devicePath("log.txt")).value();
    for (const std::string& output : {terminal.text(), logFile}) {
        // Without this check an empty log would pass.
        for (const char* request : {"login.html", "register.html", "qihu_order", "code_exchange", "gift_exchange"}) {
            EXPECT_THAT(output, HasSubstr(request));
        }
        for (const std::string& secret :
             std::vector<std::string>{password, setting("GUEST_PASSWORD"), storeUser, deviceCode, redeemCode, phone,
                                      street, "example.com"}) {
            // A secret counts at the start or after anything but a lowercase hexadecimal digit:
            // after an equals sign it is caught, while the same digits inside a longer hexadecimal
            // number are taken for chance.
            EXPECT_THAT(output, Not(ContainsRegex("(^|[^0-9a-f])" + secret)));
        }
        // Every token, digest and payment key, whoever made it.
        EXPECT_THAT(output, Not(ContainsRegex("[0-9a-fA-F]{32}")));
    }
}

}  // namespace
