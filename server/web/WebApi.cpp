/*
 * Takes each web request to the operation that its last path segment names, and turns the outcome
 * into a reply. Logging in, registering and the pay kit's report have their own ways through, as
 * they come without a player's token; the operations in the table run for an authenticated player
 * inside one transaction. Refusals and other exceptions travel up to a single place that makes
 * replies of them, except that payment reports answer their own refusals. Changes to an account
 * are announced through accountChanged only after they have been stored.
 */
#include "web/WebApi.h"

#include <fmt/format.h>

#include "base/Text.h"
#include "store/Secrets.h"
#include "web/Operations.h"

namespace server {
namespace {

// A refusal normally goes out with Ok and its code in "ret". The other statuses are for payment
// reports, unknown names and unexpected errors.
enum HttpStatus { Ok = 200, Forbidden = 403, NotFound = 404, InternalError = 500 };

// Whatever stands here is run by runForPlayer and so needs a good token. The names that route
// compares itself come first and would never be looked up here.
const std::map<std::string_view, Json (*)(const Call&)> playerOperations{
    {"get_cfg.html", configuration},
    {"online_keep.html", keepAlive},
    {"account_syn.html", syncAccount},
    {"get_msg.html", listNotices},
    {"rank_list.html", listRanks},
    {"feedback.shtml", takeFeedback},
    {"online_reward.html", claimOnlineReward},
    {"login_reward.html", claimLoginReward},
    {"taskload.html", listTasks},
    {"qihu_order.html", makeOrder},
    {"charge_syn.html", paymentResult},
    {"charge_history.html", listOrders},
    {"exchange_pre.html", listGiftStock},
    {"gift_exchange.shtml", exchangeGift},
    {"code_exchange.html", redeemCode},
    {"get_email.shtml", listMail},
    {"get_email_reward.shtml", claimMail},
    {"delete_email.shtml", deleteMail},
    {"storage.shtml", listBag},
    {"shopsellitem.shtml", sellItem},
    {"storageuse.shtml", useItem},
    {"lucky_free.shtml", countFreeDraws},
    {"lucky_draw.shtml", drawPrize},
    {"lucky_record.shtml", listAllWins},
    {"lucky_personal.shtml", listOwnWins},
};

// "maduihuan" switches on redeem codes, gifts and the lottery. Naming no newest version lets every client in.
Json version() {
    return success({{"maduihuan", "1"}});
}

Json failure(const Refusal& refusal) {
    return Json::object({{"ret", static_cast<int>(refusal.code())}, {"msg", refusal.what()}});
}

}  // namespace

// Adds "ret" itself, so an operation must not put one among its members.
Json success(Json::Members members) {
    members.emplace_back("ret", 0);
    return Json::object(members);
}

// The passwords and the random numbers are set up from options_, not from the parameter, which has
// been moved from by then; so options_ must be declared before them. The clock refers to the
// store, which has to outlive this object.
WebApi::WebApi(Store& store, Options options)
    : store_{store},
      options_{std::move(options)},
      passwords_{options_.passwords, [&store] { return store.now(); }},
      random_{options_.seed} {}

// The path must have at least one segment, as its last is read without a check. An unexpected
// error is logged with its text, while the client is told only that the server is busy.
WebReply WebApi::answer(const WebRequest& request) {
    try {
        return route(request);
    } catch (const Refusal& refusal) {
        return {Ok, failure(refusal)};
    } catch (const std::exception& error) {
        logLine(fmt::format("{} failed: {}", request.path.back(), error.what()));
        return {InternalError, failure(Refusal{"服务器繁忙，请稍后再试。"})};
    }
}

WebReply WebApi::route(const WebRequest& request) {
    const std::string& name = request.path.back();
    if (name == "get_v.shtml") return {Ok, version()};
    // Only says yes. Accounts are opened under register.html, or by a first login.
    if (name == "registerNewuser.html") return {Ok, success()};
    if (name == "login.html") return {Ok, logIn(identify(store_, request, passwords_), request)};
    if (name == "register.html") return {Ok, logIn(signUp(store_, request, passwords_), request)};
    if (name == paymentReportName) return takePayment(request);

    const auto operation = playerOperations.find(name);
    if (operation == playerOperations.end()) return {NotFound, failure(Refusal{"没有这项服务。"})};
    return {Ok, runForPlayer(operation->second, request)};
}

// Storing the new digest replaces the old one, so a token from an earlier login stops working. The
// token itself is not stored, only sent.
Json WebApi::logIn(PlayerId player, const WebRequest& request) {
    const std::string token = newToken();
    const Account account = store_.edit(player, [&](Account& edited) {
        edited.tokenDigest = digestOf(token);
        edited.lastSeen = store_.now();
        notePresence(edited, store_.now());
    });
    options_.accountChanged(player);
    // Cuts the port off the host: "fish:8080" becomes "fish". Without a colon rfind gives npos,
    // and the whole host is kept.
    return loginReply(account, token, request.host.substr(0, request.host.rfind(':')), options_.gamePort);
}

// The pay kit reads only the status.
WebReply WebApi::takePayment(const WebRequest& request) {
    // Refusals are caught here because answer would send them with Ok, which the pay kit would
    // take for success. Other errors go on to answer and become an InternalError.
    try {
        options_.accountChanged(payOrder(store_, request));
        return {Ok, success()};
    } catch (const Refusal& refusal) {
        return {Forbidden, failure(refusal)};
    }
}

// Authenticates, runs the operation and saves the account in one transaction. If the operation
// throws, the commit is not reached, so neither its changes nor the noted presence are kept.
Json WebApi::runForPlayer(Json (*operation)(const Call&), const WebRequest& request) {
    auto transaction = store_.begin();
    auto account = store_.authenticate(request.player(), request.token());
    if (!account) throw Refusal{"您的账号已在别处登录，请重新登录。", Refusal::LoggedOut};

    notePresence(*account, store_.now());
    // Operations change the account through the call and leave saving it to the next line.
    Json reply = operation({request, store_, *account, random_});
    store_.accounts.save(*account);
    transaction.commit();
    options_.accountChanged(account->id);
    return reply;
}

}  // namespace server
