/*
 * Takes the player from an accepted login to the lobby in two replies: the first sends the request
 * for the game information, the second starts the timers and replaces the scene. Failures on the
 * way go to `showFailure`, which each scene supplies.
 */
#include "lobby/login/EntranceScene.h"

#include "GameApplication.h"
#include "common/CommonGlobal.h"
#include "engine/core/Engine.h"
#include "http/HttpUtils.h"
#include "kits/analytics/TalkingData.h"
#include "kits/analytics/Umeng.h"
#include "lobby/FishLobbyScene.h"
#include "lobby/notices/CMsgManage.h"

// Runs at every entry, so a return from the lobby also drops the last session's notices, mail and
// game data.
void EntranceScene::onEnter() {
    CommonScene::onEnter();
    CMsgManage::destroyInstance();
    CommonGlobal::getInstance()->destroyMail();
    CommonGlobal::getInstance()->destroyGameData();
}

void EntranceScene::addTitleArt() {
    add(GridNode::create())->add(Sprite::create("di_01_1.png"), {.at = centre()});
    title_ = add(Sprite::create("buyu_biaoti.png"), {.at = titlePlace()});
}

void EntranceScene::didLogIn(const BaseHttpObject& reply, const char* failure) {
    // The web client has shown the server's own reason.
    if (reply.ret == LoginProt::refused) return;
    if (reply.ret != BaseHttpObject::success) return showFailure(failure);

    CommonGlobal* global = CommonGlobal::getInstance();
    global->analyticsAccount = kits::TalkingData::get().setAccount(std::to_string(global->getLoginProt().player_id));
    HttpUtils::sharedHttpUtils()->qryGameInfoList();
}

bool EntranceScene::didGetConfiguration(const BaseHttpObject& reply) {
    CommonGlobal* global = CommonGlobal::getInstance();
    // Set before the result is tested, so it holds after a failure too.
    global->activityPopupStage = CommonGlobal::ActivityPopupStage::due;
    if (reply.ret != BaseHttpObject::success) {
        showFailure(loginFailed);
        return false;
    }

    GameApplication::getInstance()->scheduleKeepAlive();
    // The server's time is stored before the clock schedule starts, and the lobby is made last, so
    // it begins with both in place.
    global->setServerTimeToClint(global->getLoginProt().sys_time);
    GameApplication::getInstance()->setscheduleSystime();
    Stage::get().replaceScene(FishLobbyScene::create());
    return true;
}

// The button index is ignored, so any answer to the dialog quits. The web client and the analytics
// session are closed before the engine is told to stop.
void EntranceScene::clickedButtonAtIndex(CommonDialog*, int) {
    HttpUtils::destoryHttpUtils();
    kits::Umeng::get().end();
    Engine::get().quit();
}
