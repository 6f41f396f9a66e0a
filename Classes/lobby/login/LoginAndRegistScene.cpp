#include "lobby/login/LoginAndRegistScene.h"

#include "GameApplication.h"
#include "Utils/AudioManager.h"
#include "Utils/StringNode.h"
#include "Utils/bridge/BridgeUtils.h"
#include "activity/help/CRelationUsLayer.h"
#include "common/CommonGlobal.h"
#include "common/LoginManager.h"
#include "engine/scene/ParticleSystem.h"
#include "http/HttpUtils.h"
#include "http/Secrets.h"
#include "kits/digest/Md5.h"
#include "lobby/CSettingLayer.h"
#include "lobby/login/AccountLoginLayer.h"
#include "lobby/login/RegistLayer.h"
#include "lobby/login/SelectLoginLayer.h"
#include "ui/Subscription.h"
#include "ui/waiting/HttpLoadingLayer.h"

namespace {

constexpr bool asGuest = true, withAccount = false;

/// Keeps the name and the digest for the next automatic login, and returns the request's path.
std::string prepareRequest(const std::string& name, const std::string& digest, bool guest, std::string_view action) {
    LoginManager::getInstance()->setUserName(name);
    LoginManager::getInstance()->setPassword(digest);
    return HttpUtils::accountPath(name, digest, guest, action);
}

/// The key of the first complaint, or null.
const char* loginProblem(const std::string& name, const std::string& password) {
    if (name.empty()) return "loginName_null_msg";
    if (password.empty()) return "password_null_msg";
    return nullptr;
}

const char* registrationProblem(const std::string& account, const std::string& password, const std::string& repeated,
                                const std::string& nickname) {
    constexpr int widestNickname = 10;
    if (const char* problem = loginProblem(account, password)) return problem;
    if (repeated.empty()) return "passwordAgain_null_msg";
    if (nickname.empty()) return "nickname_null_msg";
    if (!CommonGlobal::regexPattern(nickname, "^[一-龥A-Za-z0-9_]+$")) return "nickname_error_msg";
    if (password != repeated) return "password_notSame_msg";
    if (StringNode::getCharLength(nickname) > widestNickname) return "nickname_length_error_msg";
    return nullptr;
}

}  // namespace

bool LoginAndRegistScene::init() {
    addTitleArt();
    addDecoration();
    addCornerButtons();
    pages_ = add(SwitchLayer::create(
        {SelectLoginLayer::create(this), AccountLoginLayer::create(this), RegistLayer::create(this)}));
    ui::listenForReplies(this, &LoginAndRegistScene::didGetHttpData);
    return true;
}

void LoginAndRegistScene::onEnter() {
    EntranceScene::onEnter();
    GameApplication::getInstance()->unscheduleKeepAlive();
    logInAutomatically();
    AudioManager::getInstance()->stopBackgroundMusic();
    AudioManager::getInstance()->playBackgroundMusic("audio/BGSound0.mp3");
}

void LoginAndRegistScene::addDecoration() {
    for (const Vec2& spring : {Vec2{width() / 3, 50}, Vec2{width() * 7 / 8, height() / 8}}) {
        add(ParticleSystem::create("particles/bubble.plist"), {.at = spring});
    }
    add(ui::label(setting("version_name"), 18, {8, 62, 104}), {.at = {12, height() - 8}, .anchor = Anchor::topLeft});
}

void LoginAndRegistScene::addCornerButtons() {
    const Vec2 corner = {width() - 163, height() - 80};
    add(ui::button("bt_sz.png", {this, &LoginAndRegistScene::setting_callback}),
        {.at = corner, .anchor = Anchor::bottomLeft});
    add(ui::button("bt_wh.png", {this, &LoginAndRegistScene::help_callback}),
        {.at = corner + Vec2{77, 0}, .anchor = Anchor::bottomLeft});
}

void LoginAndRegistScene::showPage(Page page) {
    pages_->switchTo(static_cast<std::size_t>(page));

    // The forms stand where the title does, so it makes room.
    const bool isForm = page != Page::storeChannel;
    title()->stopAllActions();
    title()->run(act::together(act::moveTo(0.2, isForm ? centre() + Vec2{0, 205} : titlePlace()),
                               act::scaleTo(0.2, isForm ? 0.64F : 1.F)));
}

void LoginAndRegistScene::setting_callback() {
    ui::openModal(CSettingLayer::create(), {.z = ui::z::menu});
}

void LoginAndRegistScene::help_callback() {
    ui::openModal(CRelationUsLayer::create(), {.z = ui::z::menu});
}

/// During a login it gives the login up, and the player stays on the page to try again.
void LoginAndRegistScene::backBottonClick() {
    if (wait_ && wait_->parent()) {
        wait_->close();
        HttpUtils::sharedHttpUtils()->cancelLogins();
        return;
    }
    BridgeUtils::getInstance()->sdkExit();
}

void LoginAndRegistScene::logInAutomatically() {
    const LoginManager* stored = LoginManager::getInstance();
    if (!stored->isAutoLogin()) return;
    if (stored->getLastLoginType() == SwitchAccountType::account) {
        accountLogin(stored->getUserName(), stored->getPassword(), true);
    } else if (stored->getLastLoginType() == SwitchAccountType::guest) {
        quickLogin(true, stored->getPassword());
    }
}

void LoginAndRegistScene::accountLogin(const std::string& name, const std::string& password, bool isHashed) {
    if (const char* problem = loginProblem(name, password)) return showFailure(text(problem));
    const std::string path = prepareRequest(name, isHashed ? password : kits::md5(password), withAccount, "login");
    waitForLobby();
    HttpUtils::sharedHttpUtils()->loginRequest(path, withAccount);
}

void LoginAndRegistScene::quickLogin(bool isHashed, const std::string& password) {
    const std::string digest = isHashed ? password : kits::md5(setting("GUEST_PASSWORD"));
    const std::string path =
        prepareRequest(CommonGlobal::getInstance()->getUniqueDeviceCode(), digest, asGuest, "login");
    logLine("quickLogin:url:%s", maskedUrl(path));
    waitForLobby();
    HttpUtils::sharedHttpUtils()->loginRequest(path, asGuest);
}

void LoginAndRegistScene::registAndLogin(const std::string& account, const std::string& password,
                                         const std::string& repeatedPassword, const std::string& nickname) {
    if (const char* problem = registrationProblem(account, password, repeatedPassword, nickname)) {
        return showFailure(text(problem));
    }
    const std::string path = prepareRequest(account, kits::md5(password), withAccount, "register");
    waitForLobby();
    HttpUtils::sharedHttpUtils()->regist(path, withAccount, nickname);
}

void LoginAndRegistScene::QiHuLogin() {
    waitForLobby();
    BridgeUtils::getInstance()->CallQiHuSdkLoginInerface();
}

void LoginAndRegistScene::ThirdLogin() {
    waitForLobby();
    BridgeUtils::getInstance()->CallThirdSdkLoginInerface();
}

/// A failure of any of these ends the wait; after a success it leaves with the scene.
void LoginAndRegistScene::waitForLobby() {
    using Code = HttpCommondCode;
    wait_ = ui::waitForReplies(this, {Code::Login, Code::KitLogin, Code::Register, Code::Configuration});
}

void LoginAndRegistScene::didGetHttpData(const BaseHttpObject& reply) {
    switch (reply.code) {
        case HttpCommondCode::Login:
        case HttpCommondCode::KitLogin: didLogIn(reply); break;
        case HttpCommondCode::Register: didLogIn(reply, "注册失败"); break;
        case HttpCommondCode::Configuration:
            if (didGetConfiguration(reply)) logLine("FishGameScene::FishLobbyScene1");
            break;
        default: break;
    }
}

void LoginAndRegistScene::showFailure(std::string message) {
    ui::showMessage(std::move(message), {.scene = this});
}
