// The cannons, bullets and fish that a table can show. `FishGameData` owns the room's tables of them.
// Each `init` fails only for a missing or empty file.
#pragma once

#include <string>

#include "room/models/ModelTable.h"

/// The cannon skin of a player who has no other.
inline constexpr int plainSkin = 0;

/// One level of one skin of the cannon.
struct BatteryModel {
    void setJsonValue(const Json& json);

    /// The level.
    int id = 0;
    /// How the names of the barrel's pictures begin.
    std::string reslId;
    int bulletId = 0;
    int skinId = 0;
};

struct BulletModel {
    void setJsonValue(const Json& json);

    int id = 0;
    /// Pixels a second.
    float speed = 0;
    /// The net's radius in pixels.
    float rang = 0;
    /// How the names of the bullet's and of the net's frames begin.
    std::string reslId, netId;
    /// The particle sets that trail the player's own bullets, and the other seats'.
    std::string mybulleteffect, otherbulleteffect;
    /// Those that burst with an opening net.
    std::string myconnoneffect, otherconnoneffect;
};

struct CFishModel {
    void setJsonValue(const Json& json);

    int id = 0;
    std::string picture;
    /// What a catch pays for each unit of its shot's cost.
    std::string rate;
    /// How many coins fly from a catch.
    int Number = 0;
    std::string name;
    /// The model whose frames show this one dying.
    int reslId = 0;
    /// How the names of the coins' frames begin.
    std::string glodpicture;
    std::string intro;
    /// The width of its blast as a fraction of the screen's; only a bomb has more than 0.
    double explosion = 0;
};

class BatteryModelConfig {
public:
    bool init();

    /// The skin's cannons by level; none for an unknown skin.
    const ModelTable<BatteryModel>& operator[](int skinId) const;
    bool contains(int skinId) const { return skins_.contains(skinId); }

private:
    std::map<int, ModelTable<BatteryModel>> skins_;
};

class BulletModelConfig : public ModelTable<BulletModel> {
public:
    bool init();
};

class CFishModelConfig : public ModelTable<CFishModel> {
public:
    bool init();
};
