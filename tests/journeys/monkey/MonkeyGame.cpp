/*
 * Plays the network and the store for the game, once before each frame. Java calls wait in
 * storeCalls_ under the time they fall due, and those that are due are answered before the web and
 * the link are pumped.
 */
#include "journeys/monkey/MonkeyGame.h"

#include "Utils/StringUtil.h"
#include "Utils/bridge/BridgeUtils.h"
#include "http/HttpUtils.h"

// Called while the TestGame base is being built. Surroundings comes first among the bases, so web_
// already has its port.
GameOptions Surroundings::pointedAtNetwork(GameOptions options) const {
    options.settings.emplace("lobby_port", std::to_string(web_.port()));
    return options;
}

void MonkeyGame::beforeFrame() {
    ++frames_;
    setServerTime(Clock::get().wallTime());
    for (std::string& call : java_.takeCalls()) {
        // Sorted by due time, so a call that draws a short delay overtakes an earlier one.
        storeCalls_.emplace(weather.within(weather.brings(0.3) ? 30'000 : 300), std::move(call));
    }
    while (!storeCalls_.empty() && storeCalls_.begin()->first <= Weather::now()) {
        answerAsTheStore(storeCalls_.extract(storeCalls_.begin()).mapped());
    }
    web_.pump();
    link_.pump();
}

/// Asked whether to leave the game, the player always stays.
void MonkeyGame::answerAsTheStore(const std::string& call) {
    // The game gets no answer at all, neither success nor cancellation.
    if (weather.brings(0.1)) return;
    const bool isCancelled = weather.brings(0.2);
    if (call.starts_with("QiHuSdkLogin")) {
        if (isCancelled) return BridgeUtils::getInstance()->loginCancel();
        HttpUtils::sharedHttpUtils()->QiHuSDKLoginRequest("monkey", "the-store's-token");
    } else if (call.starts_with("QiHuSdkPay")) {
        if (isCancelled) return HttpUtils::sharedHttpUtils()->PayCancel();
        pay(StringUtil::split(call.substr(call.find('(') + 1), ", "));
    }
}

void MonkeyGame::pay(const std::vector<std::string>& arguments) {
    const std::string& fen = arguments.at(0);
    const std::string& order = arguments.at(1);
    const std::string& reportAddress = arguments.at(2);
    const auto path = reportAddress.find("/zu_fish");
    if (path == std::string::npos) return HttpUtils::sharedHttpUtils()->PayCancel();

    // The server hears of the payment before the game does. For 600 fen it is told 600, while the
    // game is told 6.
    web_.ask(formatted("GET %s&order_id=%s&amount=%s HTTP/1.1\r\n\r\n", reportAddress.substr(path), order, fen));
    HttpUtils::sharedHttpUtils()->PaySucceed("goods", 1, std::stod(fen) / 100);
}
