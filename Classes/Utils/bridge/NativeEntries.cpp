// The nine ways into the game from the Java class `JavaCallJni`. Java calls them on the engine's thread.

#include "Utils/bridge/BridgeUtils.h"
#include "Utils/bridge/JavaText.h"
#include "common/CommonGlobal.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "http/HttpUtils.h"
#include "kits/analytics/Umeng.h"

extern "C" {

JNIEXPORT void JNICALL Java_com_zu_game_utils_JavaCallJni_ExitGame(JNIEnv*, jclass) {
    HttpUtils::destoryHttpUtils();
    kits::Umeng::get().end();
    engine::Engine::get().quit();
}

JNIEXPORT void JNICALL Java_com_zu_game_utils_JavaCallJni_handleOnWindowFocusChanged(JNIEnv*, jclass,
                                                                                     jboolean hasFocus) {
    engine::Audio& audio = engine::Audio::get();
    if (hasFocus) {
        audio.resumeMusic();
        audio.resumeEffects();
    } else {
        audio.pauseMusic();
        audio.pauseEffects();
    }
}

JNIEXPORT jstring JNICALL Java_com_zu_game_utils_JavaCallJni_getGameChannel(JNIEnv* env, jclass) {
    return stoJstring(env, CommonGlobal::getInstance()->getBaseGameInfo().channel);
}

JNIEXPORT void JNICALL Java_com_zu_game_utils_JavaCallJni_LoginOwnServer(JNIEnv* env, jclass, jstring userId,
                                                                         jstring token, jstring name, jstring extra) {
    HttpUtils::sharedHttpUtils()->QiHuSDKLoginRequest(jstringTostring(env, userId), jstringTostring(env, token),
                                                      jstringTostring(env, name), jstringTostring(env, extra));
}

JNIEXPORT void JNICALL Java_com_zu_game_utils_JavaCallJni_SDKLogin(JNIEnv* env, jclass, jstring userId,
                                                                   jstring playerId, jstring deviceCode,
                                                                   jstring packageName) {
    HttpUtils::sharedHttpUtils()->SDKLoginGame(jstringTostring(env, userId), jstringTostring(env, playerId),
                                               jstringTostring(env, deviceCode), jstringTostring(env, packageName));
}

JNIEXPORT void JNICALL Java_com_zu_game_utils_JavaCallJni_LoginCancel(JNIEnv*, jclass) {
    BridgeUtils::getInstance()->loginCancel();
}

JNIEXPORT void JNICALL Java_com_zu_game_utils_JavaCallJni_PaySucceed(JNIEnv* env, jclass, jstring item, jint count,
                                                                     jdouble price) {
    HttpUtils::sharedHttpUtils()->PaySucceed(jstringTostring(env, item), count, price);
}

JNIEXPORT void JNICALL Java_com_zu_game_utils_JavaCallJni_getResultAfterPay(JNIEnv* env, jclass, jstring result) {
    BridgeUtils::getInstance()->onChargeSuccess(jstringTostring(env, result));
}

JNIEXPORT void JNICALL Java_com_zu_game_utils_JavaCallJni_PayCancel(JNIEnv*, jclass) {
    HttpUtils::sharedHttpUtils()->PayCancel();
}

}  // extern "C"
