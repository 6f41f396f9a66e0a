// Logins and registrations: with an account, as a guest, and with the identity that a store channel gives.

#include "Utils/TextUtils.h"
#include "Utils/bridge/BridgeUtils.h"
#include "common/LoginManager.h"
#include "http/Secrets.h"
#include "http/operations/Operation.h"
#include "kits/analytics/Umeng.h"
#include "kits/digest/Md5.h"
#include "lobby/notices/CMsgManage.h"
#include "ui/dialogs/CMessageLayer.h"
#include "ui/dialogs/CommonDialog.h"

namespace {

constexpr const char* guestTag = "0";
constexpr const char* accountTag = "1";
constexpr int qiHuChannel = 17;
constexpr int paoJiaoChannel = 18;

WebRequest loginServerRequest(std::string_view path, std::string_view query) {
    return WebRequest::toLoginServer("%s?%s", path, query).withUserData(HttpUtils::sharedHttpUtils()->loginRound());
}

WebRequest accountRequest(std::string_view path, std::string_view query, bool guest) {
    return loginServerRequest(path, query)
        .withTag(guest ? guestTag : accountTag)
        .logAs("Login_or_Register_____________________________________%s");
}

WebRequest channelRequest(std::string_view name, std::string_view key, std::string_view query) {
    return loginServerRequest(HttpUtils::accountPath(name, key, true, "login"), query)
        .logAs("--------------------------------sucessfun-------------------------- :%s");
}

WebRequest storeRequest(std::string_view userId, std::string_view token, int channel) {
    const auto query = formatted("params=0|%s|3|1|%d|1|%s|%s|0|0|0", encoded(token), channel,
                                 encoded(global().getBaseGameInfo().deviceCode), storePackageName);
    return channelRequest(userId, userId, query).withTag(accountTag);
}

void adoptDevice(std::string_view deviceCode, std::string_view packageName) {
    auto& settings = global().editBaseGameInfo();
    settings.deviceCode = deviceCode;
    settings.packageName = packageName;
}

void rememberLogin(const Answer& answer) {
    auto* logins = LoginManager::getInstance();
    const bool isAccount = answer.tag() == accountTag;
    if (isAccount) logins->saveLastLoginAccount(global().getLoginProt().login_name);
    logins->setLastLoginType(isAccount ? SwitchAccountType::account : SwitchAccountType::guest);
}

void logYjIdentity(std::string_view channelId, std::string_view productCode) {
    logLine("-------------token------------------:%s", secretMask);
    logLine("-------------channelid------------------:%s", channelId);
    logLine("---------------productCode----------------:%s", productCode);
    logLine("--------------channelUserId-----------------:%s", secretMask);
}

void reportSignIn(std::string_view provider) {
    kits::Umeng::get().signIn(std::to_string(global().getLoginProt().player_id), provider);
}

}  // namespace

/// On the stack, since a Back key that got past it would end the game.
void HttpUtils::showRefusal(HttpCommondCode code, const std::string& message) {
    if (code == HttpCommondCode::Register) {
        ui::showMessage(message);
    } else {
        // The server sends either the key of a text or the text itself.
        const auto words = TextUtils::getInstance()->getLocalString(textsFile, message);
        ui::openModal(CMessageLayer::create(words, failCallBack));
    }
}

bool HttpUtils::isOfCancelledLogin(const Answer& answer) const {
    if (answer.userData() == loginRound_) return false;
    logLine("dropped the answer to a login that was given up");
    return true;
}

bool HttpUtils::finishLogin(HttpCommondCode code, const Answer& answer) {
    if (sharedHttpUtils()->isOfCancelledLogin(answer)) return false;
    Reply<LoginProt> reply{code, Failure::Bare, answer};
    // It replaces the whole record, and whatever was on its way for the last player is older.
    reply->setJsonValue(answer.json(), answer.sent());
    // An answer that cannot be read is refused in the server's words if it has any, and otherwise fails as a lost one
    // does, which the login screen tells in its own.
    const bool unreadableRefusal = answer.isUnreadableButSaysWhy();
    if (unreadableRefusal) reply->BaseHttpObject::ret = LoginProt::refused;
    const bool refused = reply->ret == LoginProt::refused || unreadableRefusal;
    const bool accepted = !refused && reply.passes(Check::None);
    if (unreadableRefusal || (refused && answer.json().has("msg"))) showRefusal(code, answer.msg());

    GameActivityInfo activities;
    GameRoomServerObject servers;
    if (accepted) {
        activities.setJsonValue(answer.json());
        servers.setJsonValue(answer.json());
    }
    CMsgManage::getInstance()->setFirstLoginLobbyStatus(true);
    global().setLoginPort(*reply);
    global().setGameActivity(activities);
    global().setGameRoonServer(servers);
    reply.post();
    return accepted;
}

std::string HttpUtils::accountPath(std::string_view name, std::string_view passwordDigest, bool guest,
                                   std::string_view action) {
    return formatted("zu_fish/lr/%s/%s/%d/%s.html", encoded(name), encoded(passwordDigest), guest ? 1 : 2, action);
}

void HttpUtils::loginRequest(std::string_view path, bool guest) {
    accountRequest(path, getLoginAndRegistUrlEnd(), guest).send(&HttpUtils::didLoginRequest);
}

void HttpUtils::didLoginRequest(const Answer& answer) {
    logLine("didLoginRequest");
    if (finishLogin(HttpCommondCode::Login, answer)) rememberLogin(answer);
}

void HttpUtils::regist(std::string_view path, bool guest, std::string_view nickname) {
    const auto nicknameField = nickname.empty() ? "" : "nick_name=" + encoded(nickname) + "&";
    accountRequest(path, nicknameField + getLoginAndRegistUrlEnd(), guest).send(&HttpUtils::didRegist);
}

void HttpUtils::didRegist(const Answer& answer) {
    if (!finishLogin(HttpCommondCode::Register, answer)) return;
    rememberLogin(answer);
    LoginManager::getInstance()->setAutoLogin(true);
}

void HttpUtils::QiHuSDKLoginRequest(std::string_view userId, std::string_view token, std::string_view,
                                    std::string_view) {
    logLine("QiHuSDKLoginRequest:%s", secretMask);
    storeRequest(userId, token, qiHuChannel).logAs("QiHuSDKLoginRequest:%s").send(&HttpUtils::QiHuSDKLoginGame);
    logLine("QiHuSDKLoginRequest");
}

void HttpUtils::QiHuSDKLoginGame(const Answer& answer) {
    logLine("didLoginRequest");
    if (finishLogin(HttpCommondCode::Login, answer)) channelUserId_ = global().getLoginProt().user_id;
    reportSignIn("QiHu");
}

void HttpUtils::PaoJiaoSDKLoginRequest(std::string_view userId, std::string_view token, std::string_view,
                                       std::string_view) {
    channelUserId_ = userId;
    storeRequest(userId, token, paoJiaoChannel)
        .logAs("PaoJiaoSDKLoginRequest:%s")
        .send(&HttpUtils::PaoJiaoSDKLoginGame);
}

void HttpUtils::PaoJiaoSDKLoginGame(const Answer& answer) {
    logLine("didLoginRequest");
    finishLogin(HttpCommondCode::Login, answer);
    reportSignIn("PaoJiao");
}

void HttpUtils::finishKitLogin(HttpCommondCode code, const Answer& answer) {
    if (!finishLogin(code, answer)) return;
    LoginManager::getInstance()->setLastLoginType(SwitchAccountType::guest);
    LoginManager::getInstance()->setAutoLogin(true);
}

void HttpUtils::SDKLoginGame(std::string_view userId, std::string_view playerId, std::string_view deviceCode,
                             std::string_view packageName) {
    adoptDevice(deviceCode, packageName);
    channelRequest(userId, kits::md5(userId), getUrlEnd(userId, playerId))
        .logAs("------------SDKLoginGame--------------------sucessfun-------------------------- :%s")
        .logAnswerAs("SDKLoginGameResponse_________________%s  ")
        .send(&HttpUtils::SDKLoginGameResponse);
}

void HttpUtils::BfSdkLoginRequest(std::string_view userId, std::string_view credential, std::string_view deviceCode,
                                  std::string_view packageName) {
    adoptDevice(deviceCode, packageName);
    // The user id and the credential.
    logLine("---------------------------%s", secretMask);
    logLine("---------------------------%s", secretMask);
    channelRequest(userId, kits::md5(userId), getUrlEnd() + "|" + encoded(credential))
        .logAs("--------------------------------sucessfun---------------000----------- :%s")
        .send(&HttpUtils::didBfSdkLogin);
}

void HttpUtils::setYJUrlEnds(std::string_view token, std::string_view channelId, std::string_view productCode,
                             std::string_view userId) {
    channelLoginTail_ = formatted("%s|%s|%s|%s", urlEndFromDevice(token), encoded(channelId), encoded(productCode),
                                  userId.empty() ? "0" : encoded(userId));
}

void HttpUtils::YJSDKLoginGame(std::string_view token, std::string_view channelId, std::string_view productCode,
                               std::string_view userId) {
    logYjIdentity(channelId, productCode);
    setYJUrlEnds(token, channelId, productCode, userId);
    logYjIdentity(channelId, productCode);
    const auto name = formatted("%s%s%s", channelId, productCode, userId);
    channelRequest(name, kits::md5(name), channelLoginTail_).send(&HttpUtils::YJSDKLoginRequest);
}

void HttpUtils::ppLoginGame(std::string_view token) {
    channelRequest(token, kits::md5(token), getUrlEnd(token)).send(&HttpUtils::didPpLoginGame);
}

void HttpUtils::i4LoginGame(std::string_view token) {
    channelRequest(token, kits::md5(token), getUrlEnd(token)).send(&HttpUtils::didI4LoginGame);
}

void HttpUtils::xyLoginGame(std::string_view userId, std::string_view playerId) {
    channelRequest(userId, kits::md5(userId), getUrlEnd(userId, playerId)).send(&HttpUtils::didXYLoginGame);
}

void HttpUtils::kyLoginGame(std::string_view userId, std::string_view playerId) {
    channelRequest(userId, setting("channel_login_password"), getUrlEnd(userId, playerId))
        .send(&HttpUtils::didKYLoginGame);
}

void HttpUtils::haimaLoginGame(std::string_view userId, std::string_view playerId) {
    channelRequest(userId, setting("channel_login_password"), getUrlEnd(userId, playerId))
        .send(&HttpUtils::didHaimaLoginGame);
}

void HttpUtils::LJSDKLoginRequest() {
    BridgeUtils::getInstance()->setExtRoleData(
        R"({"partyName":"","balance":"0","vip":"0","_id":"enterServer","roleLevel":"1","roleName":"捕鱼新手",)"
        R"("zoneName":"1区","roleId":"1","zoneId":"1"})");
}
