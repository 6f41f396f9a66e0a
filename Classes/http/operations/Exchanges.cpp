// Gifts for tickets, redeem codes and the property shop.

#include "Utils/StringUtil.h"
#include "http/operations/Operation.h"
#include "kits/analytics/TalkingData.h"

namespace {

/// What the analytics kit is told that one unit of a gift's price is worth.
constexpr double currencyPerTicket = 10000;

void reportGiftOrder(int giftId) {
    const Gift* gift = global().getGameGiftsInfo().find(giftId);
    if (!gift) return;
    kits::TalkingData::get().purchaseItem(gift->desc, 1, gift->pay * currencyPerTicket);
    kits::TalkingData::get().useItem(gift->desc, 1);
}

/// True when the server made the exchange; the player then has the new balance.
template <class Record>
bool settleExchange(Reply<Record>& reply, const AccountAnswer& answer) {
    // Unlike other time-outs, these leave `ret` as it was made.
    reply->ret = answer ? BaseHttpObject::success : BaseHttpObject::unanswered;
    if (answer && answer.ret().has_value()) reply->msg = answer.msg();
    if (!reply.passes(Check::InPlaceError) || answer.ret() != 0) return false;

    auto& player = global().editLoginProt();
    takeMember(answer.json(), "coin", player.coin, answer.sent());
    takeMember(answer.json(), "ticket", player.ticket, answer.sent());
    return true;
}

}  // namespace

void HttpUtils::QueryExchangeGift() {
    WebRequest::toApiServer("zu_fish/ge/%ld/exchange_pre.html?%s", currentPlayerId(), getUrlEnd())
        .send(&HttpUtils::QueryExchangeGiftResponse);
}

void HttpUtils::QueryExchangeGiftResponse(const Answer& answer) {
    Reply<> reply{HttpCommondCode::GiftStock, Failure::RoomText, answer};
    reply.postAfter(Check::ListOnly, *global().getGiftExchangeInfo());
}

void HttpUtils::RequestExchangeGift(int playerId, int giftId, std::string_view name, std::string_view mobile,
                                    std::string_view email, std::string_view address) {
    reportGiftOrder(giftId);
    const auto emailField = email.empty() ? "" : "&email=" + StringUtil::EncodeURL(email);
    WebRequest::toApiServer("zu_fish/gift_exchange.shtml?%s&player_id=%d&name=%s&mobile=%s%s&address=%s&gift_id=%d",
                            getUrlEnd(), playerId, StringUtil::EncodeURL(name), StringUtil::EncodeURL(mobile),
                            emailField, StringUtil::EncodeURL(address), giftId)
        .send(&HttpUtils::didExchangeGift);
}

void HttpUtils::didExchangeGift(const AccountAnswer& answer) {
    Reply<GiftExchangeHttpObject> reply{HttpCommondCode::GiftExchanged, Failure::Timeout, answer};
    const Json& json = answer.json();
    if (settleExchange(reply, answer) && json.has("everyDayStock") && json.has("id")) {
        reply->giftId = json["id"].asInt();
        if (auto* stock = global().getGiftExchangeInfo()->find(reply->giftId)) {
            stock->everyDayStock = json["everyDayStock"].asInt();
            stock->remainExchangeTimes = json["remainExchangeTimes"].asInt();
        }
    }
    reply.post();
}

void HttpUtils::RequestExchangeCode(int playerId, std::string_view code) {
    WebRequest::toApiServer("zu_fish/ce/%ld/%s/code_exchange.html?%s", playerId, encoded(code), getUrlEnd())
        .send(&HttpUtils::didExchangeCode);
}

void HttpUtils::didExchangeCode(const AccountAnswer& answer) {
    Reply<> reply{HttpCommondCode::CodeRedeemed, Failure::Timeout, answer};
    settleExchange(reply, answer);
    reply.post();
}

void HttpUtils::QueryPropertyShop() {
    WebRequest::toApiServer("zu_fish/shop.shtml?player_id=%ld&type=1&%s", currentPlayerId(), getUrlEnd())
        .send(&HttpUtils::QueryPropertyShopResponse);
}

void HttpUtils::QueryPropertyShopResponse(const Answer& answer) {
    Reply<> reply{HttpCommondCode::PropertyShop, Failure::RoomText, answer};
    reply.postAfter(Check::ListOnly, *global().getShopItemDtoList());
}

void HttpUtils::RequestBuyProperty(int itemId) {
    WebRequest::toApiServer("zu_fish/shopbuy.shtml?player_id=%ld&item_id=%d&%s", currentPlayerId(), itemId, getUrlEnd())
        .send(&HttpUtils::RequestBuyPropertyResponse);
}

void HttpUtils::RequestBuyPropertyResponse(const Answer& answer) {
    Reply<>{HttpCommondCode::PaymentEnded, Failure::RoomText, answer}.postAfter(Check::RetOne);
}
