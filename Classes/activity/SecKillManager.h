// The flash sale ("sec kill"): which goods a player who runs out of gold at the table is offered, and whether the offer
// has been answered since the login. One lives as long as the process.
#pragma once

#include "http/records/Configuration.h"

class SecKillManager {
public:
    static SecKillManager* getInstance();

    /// Chooses the goods by what the player has paid so far. Only the first call in the process does.
    bool init();
    /// Whether the offer is to be made to the signed-in player, who has this much gold left.
    bool isDueAt(std::int64_t gold);

    bool inited = false;
    /// Every configuration reply clears it.
    bool answered = false;
    Goods goods;
    bool hasGoods = false;
};
