/*
 * Reads the outcome of a payment and the order history.
 */
#include "http/records/Orders.h"

#include "Utils/Json.h"

void PayRequest::setJsonValue(const Json& json) {
    json.read("ret", ret);
    json.read("content", content);
    json.read("coin", coin);
    json.read("ticket", ticket);
    json.read("lastOrderId", lastOrderId);
    json.read("lastOrderState", lastOrderState);
}

void _tagUserOrder::setJsonValue(const Json& json) {
    json.read("order_no", order_no);
    json.read("create_time", create_time);
    json.read("yuan", yuan);
    json.read("status", status);
}

void CUserOrderPro::setJsonValue(const Json& json) {
    // The list is static, so every `CUserOrderPro` shares it: the orders outlive the reply that
    // brought them, until `releaseUserOrderData` empties them.
    json.read("list", s_userOrderData);
}
