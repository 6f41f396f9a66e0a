#include "Utils/bridge/BridgeUtils.h"

#include "GameApplication.h"
#include "Utils/bridge/jniUtil.h"
#include "common/CommonGlobal.h"
#include "common/CommonMsgHandler.h"
#include "common/Texts.h"
#include "lobby/login/LoadingScene.h"
#include "ui/dialogs/CommonDialog.h"

BridgeUtils* BridgeUtils::getInstance() {
    static BridgeUtils instance;
    return &instance;
}

std::string BridgeUtils::getUniqueString() {
    return androidGetUniqueStr();
}

std::string BridgeUtils::getDeviceName() {
    return jniUtil::getDeviceName();
}

std::string BridgeUtils::getPackageName() {
    return jniUtil::androidGetPackageName();
}

void BridgeUtils::setInGameState(bool inGame) {
    if (inGame) {
        jniUtil::ScreenwakeLock();
    } else {
        jniUtil::ScreenunLock();
    }
}

void BridgeUtils::showWebView(Text address) {
    jniUtil::CallJava("openWeb", address);
}

void BridgeUtils::checkGameVersion(Text address, int forced, int version) {
    jniUtil::CallJavaArgSII("UpdateApk", address, forced, version);
}

std::vector<std::string> BridgeUtils::printDirFileNames(Text assetFolder) {
    return androidPrintDirFileNames(assetFolder);
}

void BridgeUtils::CallQiHuSdkLoginInerface() {
    jniUtil::QiHuSdkLogin();
}

void BridgeUtils::CallQiHuSdkPay(Text amount, Text orderId, Text reportAddress, Text channelUserId, Text playerId,
                                 Text goodsName, Text nickname) {
    jniUtil::QiHuSdkPay(amount, orderId, reportAddress, channelUserId, playerId, goodsName, nickname);
}

void BridgeUtils::sdkExit() {
    jniUtil::QiHuSdkExit();
}

void BridgeUtils::IPaySdkCall(Text amount, Text orderId, Text reportAddress,
                              const std::optional<std::string>& billingId, Text playerId, Text product) {
    jniUtil::IPayCallJava("LoveBackPay", amount, orderId, reportAddress, billingId, playerId, product);
}

void BridgeUtils::SWSdkCall(Text yuan, Text orderId, Text reportAddress, const std::optional<std::string>& billingId,
                            Text playerId, Text goodsName) {
    jniUtil::IPayCallJava("SWPay", yuan, orderId, reportAddress, billingId, playerId, goodsName);
}

void BridgeUtils::bigNumberPaySdkCall(Text commitAddress) {
    jniUtil::CallJava("SMSPay", commitAddress);
}

void BridgeUtils::onChargeSuccess(Text /*result*/) {
    logLine("********************************yjsdk***************************enter");
    GameApplication::getInstance()->setschedulePayResultRequest();
    CommonMsgHandler::sharedMsgHandler()->addHttpEvent(HttpCommondCode::PaymentEnded);
}

void BridgeUtils::onChargeFail(bool tellPlayer) {
    CommonMsgHandler::sharedMsgHandler()->addHttpEvent(HttpCommondCode::PaymentEnded);
    if (tellPlayer) CommonDialog::create(text("recharge_fail"))->show();
}

void BridgeUtils::exitToLogin() {
    Stage::get().replaceScene(LoadingScene::create());
}

void BridgeUtils::CallZLCXSDKLoginInterface() {
    CommonGlobal::getInstance()->getSystemTime();
}

void BridgeUtils::ZLCXPay(Text goodsId) {
    logLine("HHH---goodsIdgoodsIdgoodsIdgoodsIdgoodsIdgoodsIdgoodsIdgoodsId%s", goodsId);
}
