// Both servers on a scratch store, with a clock that the test advances and a player who has logged in.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>

#include "LocalServers.h"
#include "WebClient.h"
#include "store/Store.h"

using namespace server;

struct ScratchFolder {
    ~ScratchFolder() { std::filesystem::remove_all(path); }

    std::filesystem::path path = testing::TempDir() + "reefrun-server-" + std::to_string(getpid());
};

class ServerFixture : public testing::Test {
protected:
    ServerFixture() : ServerFixture{LocalServers::Options{}} {}

    // Of the options, the fixture sets the data, the clock, the seed and the password rounds.
    explicit ServerFixture(LocalServers::Options options)
        : servers{[&] {
              options.dataDir = folder.path;
              options.clock = [this] { return now.load(); };
              options.seed = 1;
              options.passwordRounds = 10;
              return options;
          }()} {}

    WebClient visitor() const { return {servers.webPort()}; }

    WebClient guest(const std::string& device) const {
        WebClient client = visitor();
        client.logIn(device + "/secret/1/login.html");
        return client;
    }

    Account account() { return store.account(ann.id); }
    void arrange(const std::function<void(Account&)>& change) { store.edit(ann.id, change); }

    void pass(Millis time) {
        now += time;
        servers.settle();
    }

    ScratchFolder folder;
    std::atomic<Millis> now = 20'000 * oneDay + 7 * oneMinute;  // not just before midnight in any time zone
    LocalServers servers;
    Store& store = servers.store();
    WebClient ann = guest("ann");
    const std::int64_t startingGold = catalog().startingGold;
};
