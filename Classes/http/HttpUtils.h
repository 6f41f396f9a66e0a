// The web API client: one function for each operation of the web servers. An operation's answer updates the global
// state and reaches the screens through the event hub, under the code that is named here.
// One lives as long as the process. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "http/records/BaseHttpObject.h"
#include "http/records/Latest.h"

class Answer;
class AccountAnswer;
struct Order;

class HttpUtils {
public:
    /// The kinds of an order.
    static constexpr int ordinaryOrder = 0, newPlayerGiftOrder = 2;

    static HttpUtils* sharedHttpUtils();
    /// Abandons every request, and forgets all that the client has learnt.
    static void destoryHttpUtils();

    /// The query that says who asks: "params=player|token|platform|version|channel|game type|device|package".
    /// The logged-in player stands in for an empty argument.
    std::string getUrlEnd(std::string_view token = {}, std::string_view playerId = {});
    const std::string& getLastUrlEnd() const { return lastUrlEnd_; }
    /// The same for logins, with the subchannel.
    static std::string getLoginAndRegistUrlEnd();
    /// The tail is made anew for each request, so there is nothing to set.
    void setUrlEnd() {}
    /// A sink for a transfer's bytes that takes none, and logs that it was offered some.
    static void writehtml(const void* data, std::size_t size, std::size_t count, void* userData);

    // Getting in, and staying in.

    /// Version
    void checkGameVersion();
    void statistNewUser();
    /// The path of a "login" or a "register".
    static std::string accountPath(std::string_view name, std::string_view passwordDigest, bool guest,
                                   std::string_view action);
    /// Login
    void loginRequest(std::string_view path, bool guest);
    /// Register
    void regist(std::string_view path, bool guest, std::string_view nickname);
    /// Configuration
    void qryGameInfoList();
    /// Drops the answers to the logins and registrations sent so far, and to the configurations asked for after them,
    /// which the player has given up waiting for.
    void cancelLogins() { ++loginRound_; }
    /// Goes with each request of a login, which is of a cancelled one when it has changed since.
    int loginRound() const { return loginRound_; }
    /// Posts nothing but a ServerError.
    void RequestKeeplive(int playerId);
    /// AccountSync, on success only.
    void getAccountSync();
    /// The notices since a time on the server's clock. They go to the notice manager.
    void getGameMessage(std::int64_t lastMillis);

    // Logins with a store channel's identity.

    /// Login. The store's kit hands over two more texts, which the server does not want.
    void QiHuSDKLoginRequest(std::string_view userId, std::string_view token, std::string_view = {},
                             std::string_view = {});
    void PaoJiaoSDKLoginRequest(std::string_view userId, std::string_view token, std::string_view = {},
                                std::string_view = {});
    /// KitLogin. Every later request carries this device code and package name.
    void SDKLoginGame(std::string_view userId, std::string_view playerId, std::string_view deviceCode,
                      std::string_view packageName);
    void BfSdkLoginRequest(std::string_view userId, std::string_view credential, std::string_view deviceCode,
                           std::string_view packageName);
    void YJSDKLoginGame(std::string_view token, std::string_view channelId, std::string_view productCode,
                        std::string_view userId);
    void setYJUrlEnds(std::string_view token, std::string_view channelId, std::string_view productCode,
                      std::string_view userId);
    const std::string& getYJSDKUrlEnds() const { return channelLoginTail_; }
    void ppLoginGame(std::string_view token);
    void i4LoginGame(std::string_view token);
    void xyLoginGame(std::string_view userId, std::string_view playerId);
    void kyLoginGame(std::string_view userId, std::string_view playerId);
    void haimaLoginGame(std::string_view userId, std::string_view playerId);
    /// The LJ channel logs in by itself, and only wants to be told of a role.
    void loginLJSDKLoginGame() {}
    void LJSDKLoginRequest();

    // Paying with real money. An order posts OrderMade as the store's kit starts, and PaymentEnded in the end.

    /// The one that the screens call.
    void RequestMallPayOrder(int goodsId, int kind);
    void requestQiHuOrder(int goodsId, int kind);
    /// The two answers of the store's kit.
    void PaySucceed(std::string_view item, int amount, double price);
    void PayCancel();
    /// PayResult
    void RequestPayResult(int playerId);
    /// RechargeHistory
    void getUserOrder(int playerId);

    // The orders of the other store channels.

    void requestAppstoreOrder(int goodsId, int kind);
    void requestDaeOrder(int goodsId, int kind);
    void requestIpayOrder(int goodsId, int kind);
    void requestSWOrder(int goodsId, int kind);
    void requestLJSDKPayOrder(int goodsId, int kind);
    void requestYJSDKOrder(int goodsId, int kind);
    void requestPPOrder(int goodsId, int kind);
    void requestI4Order(int goodsId, int kind);
    void requestXYOrder(int goodsId, int kind);
    void requestKYOrder(int goodsId, int kind);
    void requestHaimaOrder(int goodsId, int kind);
    void requestBfSDKLOrder(int goodsId, int kind);
    void requestPaoJiaoOrder(int goodsId, int kind);
    void requestZLCXOrder(int goodsId, int kind);
    /// Has the server check an app store's receipt. With `notify`, the player hears the outcome.
    void checkTransactions(std::string_view orderId, std::string_view receipt, bool notify);

    // Rewards.

    /// OnlineReward
    void RequestOnlineReward(int playerId, int tier);
    /// LoginReward; the first day is 0.
    void RequestLoginReward(int playerId, int day);
    /// TaskList
    void qryGameTaskList();

    // Gifts, redeem codes and the property shop.

    /// GiftStock
    void QueryExchangeGift();
    /// GiftExchanged; the e-mail address may be empty.
    void RequestExchangeGift(int playerId, int giftId, std::string_view name, std::string_view mobile,
                             std::string_view email, std::string_view address);
    /// CodeRedeemed
    void RequestExchangeCode(int playerId, std::string_view code);
    /// PropertyShop
    void QueryPropertyShop();
    /// PaymentEnded
    void RequestBuyProperty(int itemId);
    /// The servers sell nothing by name, so nothing is asked and nothing answers.
    void buyProp(std::string_view /*name*/) {}
    void didBuyProp(const Answer&) {}

    // The bag.

    /// Bag
    void QueryPackage();
    /// ItemSold
    void RequestSaleItem(int itemId);
    /// ItemUsed
    void RequestUseAndUnuseItem(int itemId, bool use);

    // Mail, and a word to the makers.

    /// MailList
    void getPostMail();
    /// MailClaimed
    void getPostMailAward(int mailId);
    /// MailDeleted
    void deletePostMail(int mailType, int mailId);
    /// Shows the server's answer in a dialog.
    void userFeedBack(int type, std::string_view content);

    // Ranks and the lottery.

    /// RankList
    void getRankList(int type);
    /// MatchRecords, of the room that the player is in.
    void QueryMatchRank();
    /// AllWins
    void getAllWinningRecord();
    /// FreeDraws
    void getFreeWinningTimes();
    /// OwnWins
    void getPlayerWinningRecord(int page);
    /// Draw
    void getWinning();

private:
    using Handler = void (HttpUtils::*)(const Answer&);
    /// Whether the player is told when the server refuses an order.
    enum class Refusal { silent, shown };

    static int currentPlayerId();
    /// The eight fields that every tail begins with.
    static std::string urlEnd(std::string_view playerId, std::string_view token, std::string_view deviceCode,
                              std::string_view packageName);
    static std::string urlEndFromDevice(std::string_view token);

    bool isOfCancelledLogin(const Answer& answer) const;
    /// Stores and posts a login, whatever its outcome, unless the player gave it up. True when the server accepted it.
    static bool finishLogin(HttpCommondCode code, const Answer& answer);
    static void finishKitLogin(HttpCommondCode code, const Answer& answer);
    static void showRefusal(HttpCommondCode code, const std::string& message);
    /// The OK of a refused login: the player stays on the page, to try again.
    static void failCallBack() {}

    static void requestOrder(std::string_view channel, const std::string& tail, int goodsId, int kind, Handler handler,
                             std::string_view urlLog, std::string_view answerLog = "\n  %s  ");
    static std::string storeOrderUrlEnd();
    /// Deals with every failure itself; true when the answer is an order.
    static bool bringsOrder(const Answer& answer, Refusal refusal);
    /// Hands the answer's order to a store's kit, if there is one, and posts OrderMade. False when there is no order.
    bool startPayment(const Answer& answer, Refusal refusal, const std::function<void(const Order&)>& kit);

    void onResponseCheckGameVersion(const Answer& answer);
    void didLoginRequest(const Answer& answer);
    void didRegist(const Answer& answer);
    void didGameInfoList(const Answer& answer);
    void didKeeplive(const Answer& answer);
    void didGetAccountSync(const Answer& answer);
    void onResponseGameMessage(const Answer& answer);

    void QiHuSDKLoginGame(const Answer& answer);
    void PaoJiaoSDKLoginGame(const Answer& answer);
    void SDKLoginGameResponse(const Answer& answer) { finishKitLogin(HttpCommondCode::KitLogin, answer); }
    void didBfSdkLogin(const Answer& answer) { finishKitLogin(HttpCommondCode::BfLogin, answer); }
    void YJSDKLoginRequest(const Answer& answer) { finishKitLogin(HttpCommondCode::YjLogin, answer); }
    void didPpLoginGame(const Answer& answer) { finishKitLogin(HttpCommondCode::PpLogin, answer); }
    void didI4LoginGame(const Answer& answer) { finishKitLogin(HttpCommondCode::I4Login, answer); }
    void didXYLoginGame(const Answer& answer) { finishKitLogin(HttpCommondCode::XyLogin, answer); }
    void didKYLoginGame(const Answer& answer) { finishKitLogin(HttpCommondCode::KitLogin, answer); }
    void didHaimaLoginGame(const Answer& answer) { finishKitLogin(HttpCommondCode::HaimaLogin, answer); }

    void didGetQiHuOrder(const Answer& answer);
    void didPayResult(const Answer& answer);
    void onResponseGetUserOrder(const Answer& answer);
    void didGetAppstoreOrder(const Answer& answer);
    void didGetDaeOrder(const Answer& answer);
    void didGetIpayOrder(const Answer& answer);
    void didGetSWOrder(const Answer& answer);
    void didLJSDKPay(const Answer& answer);
    void didYJSDKPay(const Answer& answer);
    void didRequestPPOrder(const Answer& answer);
    void didRequestI4Order(const Answer& answer);
    void didRequestXYOrder(const Answer& answer);
    void didRequestKYOrder(const Answer& answer);
    void didRequestHaimaOrder(const Answer& answer);
    void didBfSDKPay(const Answer& answer);
    void didGetPaoJiaoOrder(const Answer& answer);
    void didGetZLCXOrder(const Answer& answer);
    void didCheckTransactions(const Answer& answer);

    void didOnlineReward(const AccountAnswer& answer);
    void didLoginReward(const AccountAnswer& answer);
    void didGameTaskList(const Answer& answer);

    void QueryExchangeGiftResponse(const Answer& answer);
    void didExchangeGift(const AccountAnswer& answer);
    void didExchangeCode(const AccountAnswer& answer);
    void QueryPropertyShopResponse(const Answer& answer);
    void RequestBuyPropertyResponse(const Answer& answer);

    void QueryPackageResponse(const Answer& answer);
    void didSaleItemResponse(const Answer& answer);
    void didUseAndUnuseItemResponse(const Answer& answer);

    void onResponsePostMail(const Answer& answer);
    void onResponseGetPostMailAward(const Answer& answer);
    void onResponseDeletePostMail(const Answer& answer);
    void responseFeedBack(const Answer& answer);

    void onResponseGetRankList(const Answer& answer);
    void QueryMatchRankResponse(const Answer& answer);
    void onResponseGetAllWinningRecord(const Answer& answer);
    void onResponseGetWinningTimes(const Answer& answer);
    void onResponseGetPlayerWinningRecord(const Answer& answer);
    void onResponseGetWinning(const AccountAnswer& answer);

    std::string lastUrlEnd_;
    /// Who the player is to the store, whose pay kit asks for it.
    std::string channelUserId_;
    /// The YJ channel fetches the configuration with the tail of its login.
    std::string channelLoginTail_;
    /// Until a poll has seen that order paid.
    Latest<std::string> lastOrderId_;
    int loginRound_ = 0;
};
