// The calls from the game to the static methods of the app's Java part. Main thread only.
// A call whose method is missing, as all are without a JVM, is skipped and gives zero or the empty text.
#pragma once

#include <optional>
#include <string>
#include <vector>

class jniUtil {
public:
    using Text = const std::string&;
    /// Without a text, the method of that name that takes no arguments is called.
    using OptionalText = const std::optional<std::string>&;

    // Any method of `JniUtils`. A null name does nothing.

    static void CallJava(const char* name, OptionalText text);
    static void IPayCallJava(const char* name, Text amount, Text orderId, Text reportAddress, OptionalText billingId,
                             Text playerId, Text product);
    static void CallJavaArgSII(const char* name, Text text, int a, int b);

    // Any method of `JniCallJava`.

    static int CallJavaInt(const char* name);
    static std::string CallJavaString(const char* name);
    static std::string CallJavaStringString(const char* name, OptionalText text);

    static void ScreenwakeLock();
    static void ScreenunLock();
    static std::string getDeviceName();
    static std::string androidGetPackageName();

    // QiHu is the store channel.

    static void QiHuSdkLogin();
    static void QiHuSdkPay(Text amount, Text orderId, Text reportAddress, Text channelUserId, Text playerId,
                           Text goodsName, Text nickname);
    static void QiHuSdkExit();
};

std::string androidGetUniqueStr();
/// Whether WeChat, Sina (Xinlang) Weibo or Tencent Weibo is installed.
bool isAndroidWxInstall();
bool isAndroidXinlangWeiboInstall();
bool isAndroidTencentWeiboInstall();
std::vector<std::string> androidPrintDirFileNames(const std::string& assetFolder);
