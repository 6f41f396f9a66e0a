// The game without its sockets: it knows who each connection is, lets people into rooms, finds them tables and keeps
// those running. The GameServer owns it and calls it from one thread.
#pragma once

#include <list>
#include <map>
#include <string>

#include "game/Table.h"

namespace server {

class Command;

class Hall {
public:
    Hall(Store& store, std::uint64_t seed);

    void connected(Peer& peer);
    void handle(Peer& peer, const std::string& frameBody);
    void disconnected(Peer& peer);
    // A connection with a seat keeps its place when the game port is full.
    bool seats(Peer& peer) const {
        const auto session = sessions_.find(&peer);
        return session != sessions_.end() && session->second.player;
    }

    // Moves every table, tick by tick, up to the Store's clock.
    void advance();
    void accountChanged(PlayerId player);
    // Tells everybody at a table that the server is going down.
    void close();

private:
    struct Session {
        View view;
        std::string token;
        Table* table = nullptr;  // both null unless seated
        Player* player = nullptr;
        Millis seatlessSince = 0;
    };

    void dispatch(Session& session, const Command& command);
    void play(Table& table, Player& player, const Command& command);
    void checkRoom(Session& session, const Command& command);
    void enterRoom(Session& session, const Command& command);
    Table& tableIn(const Room& room);
    Session* sessionOf(PlayerId player);
    void kick(Session& session, View::Kick why);
    void unseat(Session& session);
    void dropTheIdle();

    Store& store_;
    Random random_;
    Millis clockReading_;
    Millis now_;  // follows the clock in whole ticks, but never goes back
    Millis lag_ = 0;
    int lastTableId_ = 0;
    std::map<Peer*, Session> sessions_;
    std::map<PlayerId, FingerPace> sittingDown_;  // of the accounts that sat down lately, whichever connection asked
    std::list<Table> tables_;
};

}  // namespace server
