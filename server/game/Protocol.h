// The command ids of the game link, and a client as the game sees it.
#pragma once

#include <string>

namespace server {

enum class ClientCommand {
    Heartbeat = 100008,
    Gm = 100009,
    UpdateGold = 100010,
    CheckRoom = 101000,
    EnterRoom = 101001,
    Shoot = 101002,
    ChooseCannon = 101003,
    Hits = 101004,
    ExitRoom = 101005,
    RobotHits = 101006,
    ExplosionHits = 101009,
    Freeze = 101010,
    SceneLoaded = 101011,
    MatchDescription = 101012,
    MatchRank = 101013,
};

enum class ServerCommand {
    Heartbeat = 500003,
    EnterTable = 501001,
    Bullet = 501002,
    PlayerSeat = 501003,
    PlayerUpdate = 501005,
    FishResult = 501006,
    FishCollection = 501007,
    Notice = 501008,
    BulletToFish = 501009,
    Formation = 501010,
    KickOut = 501012,
    Freeze = 501013,
    Error = 501014,
    Experience = 501015,
    DailyTask = 501016,
    LevelUp = 501017,
    Skin = 501018,
    RoomCheck = 501019,
    MatchDescription = 501020,
    MatchRank = 501021,
};

class Peer {
public:
    virtual ~Peer() = default;

    virtual void send(ServerCommand command, const std::string& body) = 0;
    // The peer stays valid until the Hall is told that it has gone, which is never during this call or send.
    virtual void hangUp() = 0;
};

}  // namespace server
