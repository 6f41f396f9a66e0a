// Thrown to turn a player down, with the reason to show them. It undoes the transaction that it leaves.
#pragma once

#include <stdexcept>
#include <string>

namespace server {

class Refusal : public std::runtime_error {
public:
    // The values of a web reply's "ret" that the client tells apart.
    enum Code {
        LoggedOut = -2,    // sends the player back to the login screen
        ServerError = -2,  // in the lobby, shows the reason in an alert
        LoginFailed = -1,
        ItemGone = -1,  // takes the item out of the bag
        Other = 2,
    };

    explicit Refusal(const std::string& reason, Code code = Other) : std::runtime_error{reason}, code_{code} {}

    Code code() const { return code_; }

private:
    Code code_;
};

}  // namespace server
