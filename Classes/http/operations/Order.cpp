#include "http/operations/Order.h"

#include "http/operations/Operation.h"

Order::Order(const Answer& answer)
    : hundredths(answer.json()["mz"].asInt()),
      amount(std::to_string(hundredths)),
      id(std::to_string(answer.json()["oid"].asInt64())),
      reportUrl(answer.json()["url"].asText()),
      title(answer.json()["title"].asText()),
      goodsId(answer.userData()),
      goodsName(global().getGoodsNameByGoodsId(goodsId)),
      playerId(std::to_string(global().getLoginProt().player_id)),
      nickname(global().getLoginProt().nick_name) {}

void Order::logPurchase(std::string_view handler) const {
    logLine("%s:goodsID:%d", handler, goodsId);
    logLine("%s:goodsName:%s", handler, goodsName);
    logLine("%s:playerName:%s", handler, nickname);
}
