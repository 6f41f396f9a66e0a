// The input plays the web server. Each line is one of:
//
//     answer get_email.shtml {"ret": 0}    from now on, for every address with that word in it; others get a 404
//     call getPostMail                     an operation of the web client
//     tap bt_youjian.png                   a player's step (Playing.h)
//
// After the answers at the top, the game checks its version and logs in, which leads to the lobby if they let it.
#include "Classes/support/RecordingJava.h"
#include "Classes/support/TestGame.h"
#include "Utils/Json.h"
#include "common/CommonGlobal.h"
#include "common/LoginManager.h"
#include "engine/io/HttpClient.h"
#include "fuzz/targets/FuzzTarget.h"
#include "fuzz/targets/Playing.h"
#include "http/HttpUtils.h"
#include "lobby/login/LoadingScene.h"
#include "lobby/login/LoginAndRegistScene.h"
#include "support/CannedWebServer.h"

namespace {

using Operation = std::function<void(HttpUtils&)>;

// clang-format off
/// A row of the table: the operation's name, and a call of it with these arguments.
#define OPERATION(name, ...) {#name, [](HttpUtils& web) { web.name(__VA_ARGS__); }}
// Keys are the method names themselves, so a "call" line has to spell them exactly. The arguments
// are fixed here; an input chooses only which operations run, and in what order.
const std::map<std::string_view, Operation> operations{
    OPERATION(checkGameVersion), OPERATION(qryGameInfoList), OPERATION(RequestKeeplive, 1), OPERATION(getAccountSync),
    OPERATION(getGameMessage, 0),

    OPERATION(loginRequest, "login.html", false), OPERATION(regist, "login.html", false, "Ann"),
    OPERATION(QiHuSDKLoginRequest, "u", "t"), OPERATION(PaoJiaoSDKLoginRequest, "u", "t"),
    OPERATION(SDKLoginGame, "u", "1", "d", "p"), OPERATION(BfSdkLoginRequest, "u", "t", "d", "p"),
    OPERATION(YJSDKLoginGame, "t", "c", "p", "u"), OPERATION(ppLoginGame, "t"), OPERATION(i4LoginGame, "t"),
    OPERATION(xyLoginGame, "u", "1"), OPERATION(kyLoginGame, "u", "1"), OPERATION(haimaLoginGame, "u", "1"),

    OPERATION(requestQiHuOrder, 1, 0), OPERATION(requestAppstoreOrder, 1, 0), OPERATION(requestDaeOrder, 1, 0),
    OPERATION(requestIpayOrder, 1, 0), OPERATION(requestSWOrder, 1, 0), OPERATION(requestLJSDKPayOrder, 1, 0),
    OPERATION(requestYJSDKOrder, 1, 0), OPERATION(requestPPOrder, 1, 0), OPERATION(requestI4Order, 1, 0),
    OPERATION(requestXYOrder, 1, 0), OPERATION(requestKYOrder, 1, 0), OPERATION(requestHaimaOrder, 1, 0),
    OPERATION(requestBfSDKLOrder, 1, 0), OPERATION(requestPaoJiaoOrder, 1, 0), OPERATION(requestZLCXOrder, 1, 0),
    OPERATION(checkTransactions, "1", "receipt", true), OPERATION(RequestPayResult, 1), OPERATION(getUserOrder, 1),

    OPERATION(RequestOnlineReward, 1, 0), OPERATION(RequestLoginReward, 1, 0), OPERATION(qryGameTaskList),
    OPERATION(QueryExchangeGift), OPERATION(RequestExchangeGift, 1, 1, "Ann", "1", "", "Reef Road"),
    OPERATION(RequestExchangeCode, 1, "8"), OPERATION(QueryPropertyShop), OPERATION(RequestBuyProperty, 1),
    OPERATION(QueryPackage), OPERATION(RequestSaleItem, 1), OPERATION(RequestUseAndUnuseItem, 1, true),
    OPERATION(getPostMail), OPERATION(getPostMailAward, 1), OPERATION(deletePostMail, 1, 1),
    OPERATION(userFeedBack, 1, "hello"), OPERATION(getRankList, 1), OPERATION(QueryMatchRank),
    OPERATION(getAllWinningRecord), OPERATION(getFreeWinningTimes), OPERATION(getPlayerWinningRecord, 0),
    OPERATION(getWinning)};
#undef OPERATION
// clang-format on

constexpr std::string_view usualAnswers = R"(answer get_v.shtml {"ret": 0, "maduihuan": "1"}
answer login.html {"ret": 0, "tag": "t", "player": {"player_id": 1, "coin": 10000, "ticket": 500000, "level": 1}}
answer get_cfg.html {"ret": 0})";

/// The game would connect to whatever machine the fuzzer makes up.
std::string withoutAddresses(std::string_view body) {
    auto json = Json::parse(body);
    bool changed = false;
    if (json) {
        json->changeMembers([&](std::string_view key, Json& value) {
            // Matches "host" and the two ports by their whole name, and any key that ends in
            // "_ip", so {"host": "a", "coin": 1} loses its host and keeps its coin.
            if (key != "host" && !key.ends_with("_ip") && key != "lr_port" && key != "other_port") return;
            value = {};
            changed = true;
        });
    }
    // Only a body that lost an address is written anew. Any other goes on byte for byte, so that
    // broken JSON and odd spacing still reach the game's own parser.
    return changed ? json->dump() : std::string{body};
}

// A base rather than a member of the target, because bases are built in the order they are listed:
// the server has its port before TestGame is constructed with it, and it outlives the game on
// destruction.
struct WebServerOwner {
    CannedWebServer server;
};

class WebTarget : public FuzzTarget, WebServerOwner, TestGame {
public:
    WebTarget() : TestGame({.window = fuzzWindow, .settings = {{"lobby_port", std::to_string(server.port())}}}) {
        stopWatching();
        LoadingScene::loadTableArt();
        CommonGlobal::getInstance()->animateFrames.init();
    }

    // Answers come first, then the login, then the remaining lines as steps. What the last input
    // set up on the server is dropped at the start, so that an input plays out the same whatever
    // ran before it.
    void run(std::string_view input) override {
        const RecordingJava java;
        server.forgetAnswers();
        server.takeRequests();
        // The usual answers take the same way as the input's own, and go in before them, so that
        // an input without any answers still has a login to work with.
        for (auto usual = usualAnswers; !usual.empty();) follow(takeUntil(usual, '\n'));
        while (input.starts_with("answer ")) follow(takeUntil(input, '\n'));

        enterLobby();
        for (int steps = 0; steps < maxSteps && !input.empty(); ++steps) follow(takeUntil(input, '\n'));
        clearStage(*this);
    }

private:
    // The login scene has to be on stage before the login is requested. Automatic login is turned
    // off before that scene is created, which leaves the request to the call below.
    void enterLobby() {
        call("checkGameVersion");
        LoginManager::getInstance()->setAutoLogin(false);
        Stage::get().replaceScene(LoginAndRegistScene::create());
        step();
        call("loginRequest");
        step(4);
    }

    void follow(std::string_view line) {
        const std::string_view verb = takeUntil(line, ' ');
        if (verb == "call") return call(line);
        if (verb != "answer") return play(*this, verb, line);
        const std::string word{takeUntil(line, ' ')};
        // By now the line has lost its verb and its word, and the rest is the body, spaces
        // included: "answer login.html {"ret": 0}" answers login.html with {"ret": 0}.
        server.answer(word, {.body = withoutAddresses(line)});
    }

    void call(std::string_view name) {
        const auto operation = operations.find(name);
        // An unknown name costs no frames, though it still counts as one of the input's steps.
        if (operation == operations.end()) return;
        operation->second(*HttpUtils::sharedHttpUtils());
        step(2);
    }

    // Each frame first waits for the transfers under way, so that the steps after a call do not
    // depend on how fast an answer travels.
    void beforeFrame() override { HttpClient::get().waitForTransfers(); }
};

}  // namespace

std::unique_ptr<FuzzTarget> FuzzTarget::web() {
    return std::make_unique<WebTarget>();
}
