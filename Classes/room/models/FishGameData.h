// The tables that a room is played by. The room scene has them loaded when it is built and closes them when it goes.
#pragma once

#include <cstdint>
#include <map>
#include <string_view>

#include "common/config/AnimateFrameConfig.h"
#include "common/config/GameBasicConfig.h"
#include "room/models/Models.h"

namespace ecs {
class Entity;
}

/// The stored switch for shadows and particles, off when absent. It applies to what is created afterwards.
inline constexpr std::string_view showEffectKey = "SHOW_EFFECT";

class FishGameData {
public:
    /// By the entity's unique id.
    using TouchedFish = std::map<int, ecs::Entity*>;

    /// What one player's nets touched in one frame.
    struct ConnonEntity {
        int connonLevel = 0;
        TouchedFish fishes;
    };
    /// What one player's explosions touched in one frame, and which fish blew up where.
    struct BombEntity {
        int fishId = 0;
        float x = 0;
        float y = 0;
        TouchedFish fishes;
    };
    /// Both by player id.
    using HitMap = std::map<std::int64_t, ConnonEntity>;
    using BombMap = std::map<std::int64_t, BombEntity>;

    /// Loads the tables on first use. Null when one of them fails; the next call tries again.
    static FishGameData* getInstance();
    static void closeInstance();

    BatteryModelConfig cannons;
    BulletModelConfig bullets;
    CFishModelConfig fishes;
    GameBasicConfig basics;
    AnimateFrameConfig frames;
    int roomId = 0;

private:
    bool init();
};
