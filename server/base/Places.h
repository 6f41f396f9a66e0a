// The places of a port: how many connections it holds from each address, and who gives way when a newcomer comes.
// Both servers follow the same rule. An address holds at most its share, so a household cannot crowd out the rest.
// While every place is taken, a newcomer from an address that holds fewer connections than another still comes in,
// in the place of a connection of the address that holds the most: of its connections that may yield, the one that
// came first, which is the likeliest to be idle, since a player's client gets busy at once. What plays or is being
// answered never yields. So nobody who spreads connections over many addresses can lock out an address that holds
// fewer. The server that owns it calls it from one thread.
#pragma once

#include <cstddef>
#include <map>
#include <optional>

namespace server {

struct PlaceLimits {
    std::size_t inAll;
    std::size_t fromOneAddress;
};

template <class Address>
class Places {
public:
    template <class Iterator>
    struct Admission {
        bool admitted = false;
        std::optional<Iterator> displaced;  // whose place it takes; the server closes that connection
    };

    explicit Places(PlaceLimits limits) : limits_{limits} {}

    // The connections are given in the order in which they came.
    template <class Connections, class AddressOf, class Yields>
    auto admit(const Address& newcomer, const Connections& connections, AddressOf addressOf, Yields yields) const
        -> Admission<typename Connections::const_iterator> {
        const std::size_t held = from(newcomer);
        if (held >= limits_.fromOneAddress) return {};
        if (taken_ < limits_.inAll) return {.admitted = true};

        std::optional<typename Connections::const_iterator> displaced;
        std::size_t most = held;
        for (auto connection = connections.begin(); connection != connections.end(); ++connection) {
            const std::size_t count = from(addressOf(*connection));
            if (count > most && yields(*connection)) {
                most = count;
                displaced = connection;
            }
        }
        return {.admitted = displaced.has_value(), .displaced = displaced};
    }

    void take(const Address& address) {
        ++byAddress_[address];
        ++taken_;
    }

    void free(const Address& address) {
        const auto entry = byAddress_.find(address);
        if (--entry->second == 0) byAddress_.erase(entry);
        --taken_;
    }

private:
    std::size_t from(const Address& address) const {
        const auto entry = byAddress_.find(address);
        return entry == byAddress_.end() ? 0 : entry->second;
    }

    PlaceLimits limits_;
    std::map<Address, std::size_t> byAddress_;
    std::size_t taken_ = 0;
};

}  // namespace server
