// An order as the web server made it, in the texts that the stores' pay kits take. It lives while its answer is
// handled.
#pragma once

#include <string>

class Answer;

struct Order {
    explicit Order(const Answer& answer);

    double yuan() const { return hundredths / 100.0; }
    /// Logs what is bought and by whom, under a handler's name.
    void logPurchase(std::string_view handler) const;

    /// The price, in hundredths of a yuan.
    int hundredths;
    std::string amount;
    std::string id;
    /// Where the kit reports the payment.
    std::string reportUrl;
    std::string title;
    /// Those of the request that this order answers.
    int goodsId;
    std::string goodsName;
    std::string playerId;
    std::string nickname;
};
