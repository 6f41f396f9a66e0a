// The base of every record on the event hub's web-reply queue, and the codes that tell them apart.
// The hub owns a posted record; the global state keeps copies.
#pragma once

#include <cstdint>
#include <string>

class Json;

enum class HttpCommondCode {
    None = 0,
    Version = 1005,
    Login = 1006,
    Register = 1008,
    Configuration = 9006,
    Goods = 9007,
    Gifts = 9008,
    LoginReward = 9010,
    OnlineRewardStages = 9011,
    PayResult = 9012,
    AccountSync = 9013,
    GiftExchanged = 9014,
    CodeRedeemed = 9015,
    TaskList = 9016,
    Bag = 9017,
    ItemSold = 9018,
    ItemUsed = 9019,
    OnlineReward = 9020,
    YjLogin = 9031,
    BfLogin = 9032,
    PpLogin = 9033,
    I4Login = 9034,
    XyLogin = 9035,
    KitLogin = 9036,
    HaimaLogin = 9037,
    RankList = 9050,
    RechargeHistory = 9051,
    MatchRecords = 9052,
    /// The server no longer accepts this login; `msg` says why.
    ServerError = 9100,
    MidnightReset = 9200,
    OrderMade = 9201,
    /// A payment succeeded, failed or was cancelled, or a property was bought.
    PaymentEnded = 9202,
    PropertyShop = 10001,
    GiftStock = 90140,
    MailList = 520520,
    MailClaimed = 520521,
    MailDeleted = 520522,
    AllWins = 520523,
    FreeDraws = 520524,
    OwnWins = 520525,
    Draw = 520526,
};

/// Some records have a `ret` or `msg` of their own, the server's word, which hides the one here: that of the transfer.
struct BaseHttpObject {
    /// Values of `ret` that the client sets itself.
    static constexpr int success = 0, unanswered = -1, transferFailed = -2;

    BaseHttpObject() = default;
    explicit BaseHttpObject(HttpCommondCode code, int ret = success, std::string msg = {})
        : code(code), ret(ret), msg(std::move(msg)) {}
    BaseHttpObject(const BaseHttpObject&) = default;
    BaseHttpObject& operator=(const BaseHttpObject&) = default;
    virtual ~BaseHttpObject() = default;

    /// Null when the record is of another class.
    template <class Record>
    const Record* as() const {
        return dynamic_cast<const Record*>(this);
    }

    HttpCommondCode code = HttpCommondCode::None;
    int ret = success;
    /// For the player.
    std::string msg;
};
