#include "Utils/bridge/jniUtil.h"

#include "Utils/bridge/JavaText.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Jni.h"

using engine::JavaMethod;
using engine::logLine;

namespace {

constexpr const char* utilsClass = "com/zu/game/utils/JniUtils";
constexpr const char* callsClass = "com/zu/game/utils/JniCallJava";
constexpr const char* activityClass = "com/zu/game/reefrun/GameActivity";

/// What a call says in the log about its lookup.
enum class Report { nothing, missing, lookup, lookupWithName };

struct Target {
    const char* classPath;
    const char* name;
    Report report = Report::nothing;
};

template <class T>
constexpr const char* descriptor = "Ljava/lang/String;";
template <>
constexpr const char* descriptor<int> = "I";
template <>
constexpr const char* descriptor<void> = "V";

jstring toJava(JNIEnv* env, const std::string& text) {
    return stoJstring(env, text);
}

jint toJava(JNIEnv* /*env*/, int number) {
    return number;
}

void reportLookup(const Target& target, bool found) {
    if (!found && target.report != Report::nothing) logLine("jni:此函数不存在");
    if (found && target.report >= Report::lookup) logLine("jni:此函数存在");
    if (found && target.report == Report::lookupWithName) logLine("%s", target.name);
}

/// The Java signature follows from the types of the result and the arguments: void, int or std::string.
template <class Result = void, class... Args>
Result callJava(const Target& target, const Args&... args) {
    if (!target.name) return Result();

    std::string parameters;
    (parameters.append(descriptor<Args>), ...);
    const std::string signature = engine::formatted("(%s)%s", parameters, descriptor<Result>);
    const JavaMethod method{target.classPath, target.name, signature.c_str()};
    reportLookup(target, static_cast<bool>(method));
    if (!method) return Result();

    if constexpr (std::is_same_v<Result, std::string>) {
        return jstringTostring(method.env(), method.call<jstring>(toJava(method.env(), args)...));
    } else {
        return method.call<Result>(toJava(method.env(), args)...);
    }
}

bool isInstalled(const char* query) {
    return callJava<int>({utilsClass, query}) == 1;
}

}  // namespace

void jniUtil::CallJava(const char* name, OptionalText text) {
    if (!text) return callJava({utilsClass, name, Report::lookup});
    callJava({utilsClass, name, Report::lookupWithName}, *text);
}

void jniUtil::IPayCallJava(const char* name, Text amount, Text orderId, Text reportAddress, OptionalText billingId,
                           Text playerId, Text product) {
    const Target target{utilsClass, name, Report::lookup};
    if (!billingId) return callJava(target);
    callJava(target, amount, orderId, reportAddress, *billingId, playerId, product);
}

void jniUtil::CallJavaArgSII(const char* name, Text text, int a, int b) {
    callJava({utilsClass, name, Report::lookupWithName}, text, a, b);
}

int jniUtil::CallJavaInt(const char* name) {
    return callJava<int>({callsClass, name, Report::lookup});
}

std::string jniUtil::CallJavaString(const char* name) {
    return CallJavaStringString(name, std::nullopt);
}

std::string jniUtil::CallJavaStringString(const char* name, OptionalText text) {
    const Target target{callsClass, name, Report::lookup};
    return text ? callJava<std::string>(target, *text) : callJava<std::string>(target);
}

void jniUtil::ScreenwakeLock() {
    logLine("jni:ScreenwakeLock");
    callJava({utilsClass, "ScreenOn", Report::missing});
}

void jniUtil::ScreenunLock() {
    callJava({utilsClass, "Screenoff", Report::missing});
}

std::string jniUtil::getDeviceName() {
    return callJava<std::string>({utilsClass, "androidGetDeviceName"});
}

std::string jniUtil::androidGetPackageName() {
    return callJava<std::string>({activityClass, "androidGetPackageName"});
}

void jniUtil::QiHuSdkLogin() {
    logLine("QiHuSdkLogin");
    callJava({activityClass, "QiHuSdkLogin", Report::missing});
}

void jniUtil::QiHuSdkPay(Text amount, Text orderId, Text reportAddress, Text channelUserId, Text playerId,
                         Text goodsName, Text nickname) {
    logLine("QiHuSdkPay1");
    callJava({activityClass, "QiHuSdkPay"}, amount, orderId, reportAddress, channelUserId, playerId, goodsName,
             nickname);
}

void jniUtil::QiHuSdkExit() {
    logLine("QiHuSdkExit");
    callJava({activityClass, "QiHuSdkExit"});
}

std::string androidGetUniqueStr() {
    return callJava<std::string>({utilsClass, "androidGetHardwareNum"});
}

bool isAndroidWxInstall() {
    return isInstalled("isWxInstall");
}

bool isAndroidXinlangWeiboInstall() {
    return isInstalled("isXinlangWeiboInstall");
}

bool isAndroidTencentWeiboInstall() {
    return isInstalled("isTencentWeiboInstall");
}

std::vector<std::string> androidPrintDirFileNames(const std::string& assetFolder) {
    return engine::Files::get().list(assetFolder);
}
