// What the whole game knows: the settings, the signed-in player, the web server's tables and the server's clock.
// One lives as long as the process. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/config/AnimateFrameConfig.h"
#include "http/records/Configuration.h"
#include "http/records/Exchange.h"
#include "http/records/LoginProt.h"
#include "http/records/Lottery.h"
#include "http/records/Mail.h"
#include "http/records/Orders.h"
#include "http/records/Rewards.h"
#include "http/records/SkinItemDto.h"
#include "http/records/VersionInfo.h"
#include "kits/analytics/TalkingData.h"

/// How this client introduces itself to the servers.
struct BaseGameInfo {
    std::string lobby_host;
    std::string lobby_port;
    std::string platform;
    std::string version;
    std::string channel;
    std::string gametype;
    /// These two are empty until the web client first needs them, or a store channel gives its own.
    std::string packageName;
    std::string deviceCode;
    std::string code_version;
    std::string subchannel;
};

/// A getter's reference shows the next record that is stored: copy what must stay as it was.
class CommonGlobal {
public:
    static constexpr int noRoom = -1;
    /// The two kinds of `getProductIdByGoodsId`.
    static constexpr int ipayProduct = 1, appStoreProduct = 2;

    enum class ActivityPopupStage { none, due, shown };

    static CommonGlobal* getInstance();

    // Settings, and the two web servers: those that the version check named, or else that of the settings.

    const BaseGameInfo& getBaseGameInfo() const { return settings_; }
    BaseGameInfo& editBaseGameInfo() { return settings_; }
    const std::string& getLoginAndRegistIp() const;
    int getLoginAndRegistPort() const;
    const std::string& getOtherIp() const;
    int getOtherPort() const;
    std::string getUniqueDeviceCode() const;

    // The player.

    const LoginProt& getLoginProt() const { return login_; }
    LoginProt& editLoginProt() { return login_; }
    void setLoginPort(const LoginProt& login) { login_ = login; }
    const UserBaseProt& getUserInfoProt() const { return userBase_; }
    void setBaseUserInfoPort(const UserBaseProt& user) { userBase_ = user; }
    const std::string& getAccountName() const { return accountName_; }
    void setAccountName(const std::string& name) { accountName_ = name; }
    const std::string& getAccountPwd() const { return accountPassword_; }
    void setAccountPwd(const std::string& password) { accountPassword_ = password; }

    // What the version check, the login and the configuration brought.

    const VersionInfo& getGameVersionInfo() const { return version_; }
    void setGameVersionInfo(const VersionInfo& version) { version_ = version; }
    const GameActivityInfo& getGameActivity() const { return activities_; }
    void setGameActivity(const GameActivityInfo& activities) { activities_ = activities; }
    const GameRoomServerObject& getGameRoomServer() const { return roomServers_; }
    void setGameRoonServer(const GameRoomServerObject& servers) { roomServers_ = servers; }
    const RoomLoginInfo& getRoomHostPort() const { return roomLogin_; }
    void setRoomHostPort(const RoomLoginInfo& address) { roomLogin_ = address; }
    const GameRoomList& getGameRoomInfo() const { return rooms_; }
    void setGameRoomListInfo(const GameRoomList& rooms) { rooms_ = rooms; }
    const GameGoods& getGameGoodsInfo() const { return goods_; }
    void setGameGoodsInfo(const GameGoods& goods) { goods_ = goods; }
    const GiftInfos& getGameGiftsInfo() const { return gifts_; }
    void setGameGiftsInfo(const GiftInfos& gifts) { gifts_ = gifts; }
    const OnLineRewardInfo& getOnlineRewardInfo() const { return onlineRewards_; }
    void setOnlineRewardInfo(const OnLineRewardInfo& rewards) { onlineRewards_ = rewards; }
    const NewGameActivity& getNewGameActivity() const { return activityRules_; }
    void setNewGameActivity(const NewGameActivity& rules) { activityRules_ = rules; }
    void setGameTaskListInfo(const GameTaskList& tasks) { tasks_ = tasks; }

    /// Both are empty for goods that the shop does not have.
    std::string getGoodsNameByGoodsId(int goodsId) const;
    std::string getProductIdByGoodsId(int goodsId, int kind) const;

    // Records that replies and screens change in place. The pointers are never null and stay valid.

    GameTaskList* getGameTaskListInfo() { return &tasks_; }
    CUserOrderPro* getUserOrderProt() { return &orderHistory_; }
    Mail* getMail() { return &mail_; }
    TurntableWinning* getTurntableWinning() { return &lastDraw_; }
    FreeWinningTimes* getFreeWinningTimes() { return &freeDraws_; }
    AllWinningRecord* getAllWinningRecord() { return &everybodysWins_; }
    PlayerWinningRecord* getPlayerWinningRecord() { return &ownWins_; }
    GiftExchangeInfo* getGiftExchangeInfo() { return &giftStock_; }
    SkinItemDtoList* getSkinItemDtoList() { return &bag_; }
    ShopItemDtoList* getShopItemDtoList() { return &propertyShop_; }
    VipConfig* getVipConfig() { return &vipLevels_; }

    /// Empties the lottery's records, the gift stock, the bag, the property shop and the VIP table.
    void destroyGameData();
    void destroyMail() { mail_ = {}; }

    // Time. The login sets an offset in seconds for the time of day; the room sets one in milliseconds for its fish.

    /// The device's clock in seconds.
    std::int64_t getSystemTime() const;
    /// The device's clock in milliseconds, to the whole second.
    std::int64_t getCurrentLocalTime() const;
    void setServerTimeToClint(std::int64_t serverMillis);
    /// The server's time of day in the device's time zone. Returns the second.
    int getSystemCurrentTime(int& hour, int& minute, int& second) const;
    void setCurrentServerTime(std::int64_t serverMillis);
    std::int64_t getCurrentServerTime() const;
    std::int64_t getMillisTimeOffset() const { return millisOffset_; }
    void setMillisTimeOffset(std::int64_t millis) { millisOffset_ = millis; }

    bool getIsInBackGround() const { return inBackground_; }
    void setIsInbackGround(bool inBackground) { inBackground_ = inBackground; }
    int getCurrentRoomId() const { return roomId_; }
    /// An empty room when the list has none of that id.
    Game getCurrentRoom() const { return rooms_.getRoomById(roomId_); }
    void setCurrentRoomId(int roomId) { roomId_ = roomId; }
    /// Heartbeats that the game server has left unanswered.
    int getTimeoutCount() const { return timeoutCount_; }
    void setTimeoutCount(int count) { timeoutCount_ = count; }
    /// Whether the lottery asks before a paid draw.
    bool getWinningTipsStatus() const { return asksBeforePaidDraw_; }
    void setWinningTipsStatus(bool asks) { asksBeforePaidDraw_ = asks; }

    /// Whether a regular expression matches anywhere in the text, code point by code point. A bad pattern, or a text
    /// that is not UTF-8, never does.
    static bool regexPattern(std::string_view text, std::string_view pattern);

    /// Null until a login succeeds.
    kits::TalkingData::Account* analyticsAccount = nullptr;
    ActivityPopupStage activityPopupStage = ActivityPopupStage::none;
    /// The loading scene fills it, for the fish that swim in the lobby.
    AnimateFrameConfig animateFrames;

private:
    CommonGlobal();
    std::int64_t millisAheadOfDevice(std::int64_t serverMillis) const;

    BaseGameInfo settings_;
    LoginProt login_;
    UserBaseProt userBase_;
    std::string accountName_;
    std::string accountPassword_;

    VersionInfo version_;
    GameActivityInfo activities_;
    GameRoomServerObject roomServers_;
    RoomLoginInfo roomLogin_;
    GameRoomList rooms_;
    GameGoods goods_;
    GiftInfos gifts_;
    OnLineRewardInfo onlineRewards_;
    NewGameActivity activityRules_;

    GameTaskList tasks_;
    CUserOrderPro orderHistory_;
    Mail mail_;
    TurntableWinning lastDraw_;
    FreeWinningTimes freeDraws_;
    AllWinningRecord everybodysWins_;
    PlayerWinningRecord ownWins_;
    GiftExchangeInfo giftStock_;
    SkinItemDtoList bag_;
    ShopItemDtoList propertyShop_;
    VipConfig vipLevels_;

    std::int64_t secondsOffset_ = 0;
    std::int64_t millisOffset_ = 0;
    bool inBackground_ = false;
    int roomId_ = noRoom;
    int timeoutCount_ = 0;
    bool asksBeforePaidDraw_ = true;
};
