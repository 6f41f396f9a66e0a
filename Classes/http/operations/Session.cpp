// From the version check to the configuration, and what keeps the player in step with the server after that.

#include "Utils/Formatting.h"
#include "Utils/Numbers.h"
#include "Utils/bridge/BridgeUtils.h"
#include "activity/SecKillManager.h"
#include "http/Secrets.h"
#include "http/operations/Operation.h"
#include "lobby/notices/CMsgManage.h"
#include "lobby/vip/RestitutionManager.h"

namespace {

constexpr std::string_view yjChannel = "4";
/// A configuration beyond this goes to the standard output; none goes to the log.
constexpr std::size_t largeConfigurationBytes = 16384;

void offerUpgrade(const VersionInfo& server) {
    const int local = leadingInt(global().getBaseGameInfo().version);
    const bool forced = local < server.lest_v;
    if (local < server.last_v) BridgeUtils::getInstance()->checkGameVersion(server.url, forced, server.last_v);
}

template <class Record>
Record tableFrom(const Answer& answer, HttpCommondCode code = HttpCommondCode::None) {
    Record record;
    record.code = code;
    record.setJsonValue(answer.json());
    return record;
}

void takeOnlineTime(std::int64_t millis, Recency recency) {
    if (millis >= 0) global().editLoginProt().today_online_time.take(millis, recency);
}

}  // namespace

void HttpUtils::checkGameVersion() {
    logLine("httpUtils0100100=====");
    const auto& settings = global().getBaseGameInfo();
    const auto url =
        engine::formatted("http://%s:%s/zu_fish/get_v.shtml?params=%s|%s|%s|%s|&version=%s", settings.lobby_host,
                          settings.lobby_port, encoded(settings.platform), encoded(settings.version),
                          encoded(settings.channel), encoded(settings.gametype), encoded(settings.code_version));
    WebRequest{url}
        .withTag("GET test111")
        .logAs("httpUtils123123123=====%s")
        .send(&HttpUtils::onResponseCheckGameVersion);
    logLine("httpUtils6789578=====%s", maskedUrl(url));
}

void HttpUtils::onResponseCheckGameVersion(const Answer& answer) {
    Reply<VersionInfo> reply{HttpCommondCode::Version, Failure::Bare, answer};
    // A body that says nothing holds nobody back: the servers of the settings stay in force.
    if (answer.arrived()) {
        reply->setJsonValue(answer.json());
        // One that cannot be read but says why is a refusal in the server's words.
        reply->ret = answer.isUnreadableButSaysWhy() ? BaseHttpObject::unanswered : answer.ret().value_or(0);
        reply->msg = answer.msg();
        if (answer.json().has("url")) offerUpgrade(*reply);
    }
    global().setGameVersionInfo(*reply);
    reply.post();
    statistNewUser();
}

void HttpUtils::statistNewUser() {
    const auto& settings = global().getBaseGameInfo();
    WebRequest::toLoginServer("zu_fish/rn/%s/%s/%s/registerNewuser.html", encoded(global().getUniqueDeviceCode()),
                              encoded(settings.channel), encoded(settings.subchannel))
        .logAs("statistNewUser_____________________________________%s")
        .send();
}

void HttpUtils::qryGameInfoList() {
    logLine("before qryGameInfoList: %lld", global().getCurrentLocalTime());
    const bool isYj = global().getBaseGameInfo().channel == yjChannel;
    WebRequest::toApiServer("zu_fish/cfg/get_cfg.html?%s", isYj ? channelLoginTail_ : getUrlEnd())
        .withUserData(loginRound_)
        .logAs("qryGameInfoList:%s")
        .logAnswerAs(WebRequest::unlogged)
        .send(&HttpUtils::didGameInfoList);
    logLine("before :%lld", global().getCurrentLocalTime());
}

void HttpUtils::didGameInfoList(const Answer& answer) {
    if (isOfCancelledLogin(answer)) return;
    logLine("--------after :%lld", global().getCurrentLocalTime());
    Reply<GameRoomList> reply{HttpCommondCode::Configuration, Failure::Bare, answer};
    if (reply.passes(Check::None)) {
        if (answer.bodySize() > largeConfigurationBytes) {
            fmt::printf("HttpUtils::didGameInfoList():======================\n%s", maskedJson(answer.json()));
        }
        reply->setJsonValue(answer.json());
        global().getVipConfig()->setJsonValue(answer.json());
        SecKillManager::getInstance()->answered = false;
        RestitutionManager::getInstance()->shown = false;
    }
    logLine("after qryGameInfoList: %lld", global().getCurrentLocalTime());

    global().setGameRoomListInfo(*reply);
    global().setGameGoodsInfo(tableFrom<GameGoods>(answer, HttpCommondCode::Goods));
    global().setGameGiftsInfo(tableFrom<GiftInfos>(answer, HttpCommondCode::Gifts));
    global().setOnlineRewardInfo(tableFrom<OnLineRewardInfo>(answer, HttpCommondCode::OnlineRewardStages));
    global().setNewGameActivity(tableFrom<NewGameActivity>(answer));
    reply.post();
}

void HttpUtils::RequestKeeplive(int playerId) {
    try {
        WebRequest::toApiServer("zu_fish/ol/%ld/online_keep.html?%s", playerId, getUrlEnd())
            .logAs(WebRequest::unlogged)
            .send(&HttpUtils::didKeeplive);
    } catch (const std::exception& error) {
        // Nobody waits for it, and the timer sends the next one.
        logLine("no keep-alive was sent: %s", error.what());
    }
}

void HttpUtils::didKeeplive(const Answer& answer) {
    if (answer.reportsServerError() || answer.ret() != 0) return;

    const Json& json = answer.json();
    if (std::vector<int> progress; readOnlineProgress(json["online"], progress)) {
        logLine("onlineTime1");
        global().editLoginProt().online_reward.take(std::move(progress), answer.sent());
        takeOnlineTime(json["online"]["today_online_time"].asInt64(), answer.sent());
        logLine("onlineTime2");
    } else if (!json.has("online") && json.has("today_online_time")) {
        takeOnlineTime(json["today_online_time"].asInt64(), answer.sent());
    }
}

void HttpUtils::getAccountSync() {
    WebRequest::toApiServer("zu_fish/as/%ld/account_syn.html?%s", currentPlayerId(), getUrlEnd())
        .send(&HttpUtils::didGetAccountSync);
}

/// It only reads the account, so no other sync follows one that fails, as after an `AccountAnswer`.
void HttpUtils::didGetAccountSync(const Answer& answer) {
    if (answer.reportsServerError() || answer.ret() != 0) return;

    auto& player = global().editLoginProt();
    takeMember(answer.json(), "coin", player.coin, answer.sent());
    takeMember(answer.json(), "ticket", player.ticket, answer.sent());
    takeMember(answer.json(), "level", player.level, answer.sent());
    takeMember(answer.json(), "vip_level", player.vip_level, answer.sent());
    postEvent(HttpCommondCode::AccountSync);
}

void HttpUtils::getGameMessage(std::int64_t lastMillis) {
    logLine("GGGGGGBBBBBBBBBBBBBb要获取的公告时间%s", easy_datetimeStr(lastMillis / 1000));
    WebRequest::toApiServer("zu_fish/gm/%ld/get_msg.html?last_time=%lld&%s", currentPlayerId(), lastMillis, getUrlEnd())
        .send(&HttpUtils::onResponseGameMessage);
}

void HttpUtils::onResponseGameMessage(const Answer& answer) {
    if (!answer || answer.reportsServerError(Answer::serverError)) return;
    CMsgManage::getInstance()->stopMessageTimer();
    CMsgManage::getInstance()->saveMsgDataToFile(answer.json());
}
