// Finds the operation that a web request names, checks who asks, and runs it. The WebServer owns it and calls it
// from many threads.
#pragma once

#include <cstdint>
#include <functional>

#include "base/Random.h"
#include "web/Passwords.h"
#include "web/WebRequest.h"

namespace server {

class Store;
struct Call;

class WebApi {
public:
    struct Options {
        std::uint16_t gamePort;
        std::uint64_t seed;
        Passwords::Options passwords;
        std::function<void(PlayerId)> accountChanged;  // lets the player's table catch up
    };

    WebApi(Store& store, Options options);

    WebReply answer(const WebRequest& request);

private:
    WebReply route(const WebRequest& request);
    Json logIn(PlayerId player, const WebRequest& request);
    WebReply takePayment(const WebRequest& request);
    Json runForPlayer(Json (*operation)(const Call&), const WebRequest& request);

    Store& store_;
    Options options_;
    Passwords passwords_;
    Random random_;  // used only inside transactions, which run one at a time
};

}  // namespace server
