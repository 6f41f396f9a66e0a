// The answer to the version check. The global state keeps the last one.
#pragma once

#include "http/records/BaseHttpObject.h"

struct VersionInfo : BaseHttpObject {
    void setJsonValue(const Json& json);

    /// Whether the server allows redeem codes, the gift exchange, the lottery and the ranks.
    bool offersExchanges() const { return maduihuan == "1"; }

    /// The login server and the server of everything else; empty or 0 where the settings hold.
    int lr_port = 0;
    std::string lr_ip;
    std::string other_ip;
    int other_port = 0;
    /// Where the current package is.
    std::string url;
    /// The least version that may still play.
    int lest_v = 0;
    /// The current version.
    int last_v = 0;
    /// "Code exchange": the switch behind `offersExchanges`.
    std::string maduihuan;
};
