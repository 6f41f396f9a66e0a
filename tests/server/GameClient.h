// Speaks to the game server over a real socket, and keeps all that it hears. A test owns it.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "WebClient.h"
#include "fish/FishProts.pb.h"
#include "game/Protocol.h"

namespace prot = org::gameserver::prot;
using Do = server::ClientCommand;
using Got = server::ServerCommand;

class GameClient {
public:
    // From another loopback address, the client stands in for another machine of the network.
    explicit GameClient(int port, const char* from = "127.0.0.1");
    GameClient(const GameClient&) = delete;
    ~GameClient();

    static std::string frame(Do command, const std::vector<std::string>& parameters = {});

    bool sendBytes(const std::string& bytes) const;
    void send(Do command, const std::vector<std::string>& parameters = {}) const {
        sendBytes(frame(command, parameters));
    }
    void enter(const WebClient& player, int room, int width = 1136, int height = 640) const;
    // A paid shot, and its net on these fish.
    void net(int cannon, const std::vector<int>& fish) const;

    void listen();  // takes in what has arrived, without waiting
    void await(Got command);
    bool wasDropped();
    void forget() { heard_.clear(); }

    template <class Message>
    std::vector<Message> all(Got command) {
        listen();
        std::vector<Message> messages;
        for (const std::string& body : heard_[command]) EXPECT_TRUE(messages.emplace_back().ParseFromString(body));
        return messages;
    }

    template <class Message>
    Message last(Got command) {
        const auto messages = all<Message>(command);
        return messages.at(messages.size() - 1);
    }

    int count(Got command);
    prot::EnterTableProt table() { return last<prot::EnterTableProt>(Got::EnterTable); }
    std::vector<prot::FishResult> catches() { return all<prot::FishResult>(Got::FishResult); }
    std::vector<prot::Fish> fishSeen();  // in order of entering, without those caught

private:
    int socket_;
    bool dropped_ = false;
    std::string inbox_;
    std::map<Got, std::vector<std::string>> heard_;
};

std::string idList(const std::vector<int>& fish);
