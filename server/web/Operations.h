// The web operations, by the file that holds them. Each returns its reply or throws a Refusal.
#pragma once

#include "base/Random.h"
#include "base/Refusal.h"
#include "store/Store.h"
#include "web/WebRequest.h"

namespace server {

class Passwords;

// A request from a player whose token was good. The operation runs inside one transaction, which then saves the
// account; so whatever it checks still holds when it pays.
struct Call {
    const WebRequest& request;
    Store& store;
    Account& account;
    Random& random;
};

// These members, and "ret" 0.
Json success(Json::Members members = {});

// Login.cpp
PlayerId identify(Store& store, const WebRequest& request, Passwords& passwords);
PlayerId signUp(Store& store, const WebRequest& request, Passwords& passwords);
Json loginReply(const Account& account, const std::string& token, const std::string& gameHost, int gamePort);

// Configuration.cpp
Json configuration(const Call& call);

// Lobby.cpp
Json syncAccount(const Call& call);
Json listNotices(const Call& call);
Json listRanks(const Call& call);
Json takeFeedback(const Call& call);

// Daily.cpp
void notePresence(Account& account, Millis now);  // counts online time, and begins a new day when it is due
Json onlineProgress(const Account& account);
std::string loginCalendar(const Account& account);
Json keepAlive(const Call& call);
Json claimOnlineReward(const Call& call);
Json claimLoginReward(const Call& call);
Json listTasks(const Call& call);

// Orders.cpp
constexpr std::string_view paymentReportName = "pay_report.shtml";
Json makeOrder(const Call& call);
PlayerId payOrder(Store& store, const WebRequest& report);
Json paymentResult(const Call& call);
Json listOrders(const Call& call);

// Exchange.cpp
Json listGiftStock(const Call& call);
Json exchangeGift(const Call& call);
Json redeemCode(const Call& call);

// Mailbox.cpp
Json listMail(const Call& call);
Json claimMail(const Call& call);
Json deleteMail(const Call& call);

// Bag.cpp
Json listBag(const Call& call);
Json sellItem(const Call& call);
Json useItem(const Call& call);

// Lottery.cpp
Json countFreeDraws(const Call& call);
Json drawPrize(const Call& call);
Json listAllWins(const Call& call);
Json listOwnWins(const Call& call);

}  // namespace server
