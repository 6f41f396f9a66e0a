// What the server says of real-money orders: the outcome of the last one, and the history of all.
#pragma once

#include <vector>

#include "http/records/BaseHttpObject.h"

struct PayRequest : BaseHttpObject {
    void setJsonValue(const Json& json);
    bool isLastOrderPaid() const { return lastOrderState == 2 || lastOrderState == 3; }

    int ret = 0;
    /// When it is one character, the new state of the new-player gift.
    std::string content;
    std::int64_t coin = 0;
    std::int64_t ticket = 0;
    std::int64_t lastOrderId = 0;
    int lastOrderState = 0;
};

struct _tagUserOrder {
    void setJsonValue(const Json& json);

    std::int64_t order_no = 0;
    /// In milliseconds.
    std::int64_t create_time = 0;
    /// In hundredths of a yuan.
    int yuan = 0;
    int status = 0;
};

struct CUserOrderPro : BaseHttpObject {
    void setJsonValue(const Json& json);
    static void releaseUserOrderData() { s_userOrderData.clear(); }

    /// In the server's order.
    static inline std::vector<_tagUserOrder> s_userOrderData;
};
