// What the game asks of the device and the store channel, whichever platform it runs on. One lives as long as the
// process. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

class BridgeUtils {
public:
    using Text = const std::string&;

    static BridgeUtils* getInstance();

    // The device.

    std::string getUniqueString();
    std::string getDeviceName();
    std::string getPackageName();
    /// The screen stays on while the player is at a table.
    void setInGameState(bool inGame);
    void showWebView(Text address);
    /// Offers the upgrade to that version.
    void checkGameVersion(Text address, int forced, int version);
    std::vector<std::string> printDirFileNames(Text assetFolder);

    // The store channel (QiHu) and the other pay kits. They answer later, through the native entries.

    void CallQiHuSdkLoginInerface();
    void CallQiHuSdkPay(Text amount, Text orderId, Text reportAddress, Text channelUserId, Text playerId,
                        Text goodsName, Text nickname);
    void sdkExit();
    void IPaySdkCall(Text amount, Text orderId, Text reportAddress, const std::optional<std::string>& billingId,
                     Text playerId, Text product);
    void SWSdkCall(Text yuan, Text orderId, Text reportAddress, const std::optional<std::string>& billingId,
                   Text playerId, Text goodsName);
    /// Pays by phone bill.
    void bigNumberPaySdkCall(Text commitAddress);

    // What follows from their answers.

    void onChargeSuccess(Text result);
    void onChargeFail(bool tellPlayer);
    void exitToLogin();
    void loginCancel() { exitToLogin(); }

    // Channels that have no kit on this platform. Each takes whatever its kit would, and does nothing with it.

    void CallBfSdkLoginInerface() {}
    void CallWeChatSdkLoginInerface() {}
    void CallThirdSdkLoginInerface() {}
    void CallZLCXSDKLoginInterface();
    void showPPLogin() {}
    void showI4Login() {}
    void showXYLogin() {}
    void showKYLogin() {}
    void showHaimaLogin() {}
    void showSDKCenter() {}
    void setExtRoleData(const auto&...) {}

    void appStorePay(const auto&...) {}
    void deleteOrder(const auto&...) {}
    void YjSdkCall(const auto&...) {}
    void CallBfSdkPay(const auto&...) {}
    void CallThirdSdkPay(const auto&...) {}
    void LJSDKPay(const auto&...) {}
    void ppPayCall(const auto&...) {}
    void i4PayCall(const auto&...) {}
    void kyPayCall(const auto&...) {}
    void xyPayCall(const auto&...) {}
    void haimaPayCall(const auto&...) {}
    void ZLCXPay(Text goodsId);

    bool isWxInstall() { return false; }
    bool isXinlangWeiboInstall() { return false; }
    bool isTencentWeiboInstall() { return false; }
};
