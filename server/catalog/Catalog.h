// Everything that the servers offer and at what odds: catalog.json, which is compiled in, as plain records.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace server {

struct Reward {
    std::int64_t gold = 0;
    std::int64_t tickets = 0;
    int item = 0;  // an ItemKind, or 0

    bool empty() const { return gold == 0 && tickets == 0 && item == 0; }
    std::string text() const;  // as the player reads it
};

struct Room {
    enum Type { Normal = 1, VipMatch = 2, Match = 3 };

    int id;
    Type type;
    std::string name;
    std::string pic;  // the last two digits of the fish on its card
    int status;       // 1 calm, 2 crowded
    int limit;        // positive: entry takes more gold than this; negative: less than its negation
    int vipLevel;
    int rate;  // a shot costs its cannon level times this
    std::vector<int> cannons;
    int freezeGold;
    double ticketChance;  // that a worthy fish pays in tickets instead of gold
    int matchSeconds;
    std::vector<Reward> matchPrizes;  // by place
};

struct Species {
    int id;          // the client's fish model
    int multiplier;  // it pays this many times the cost of the shot
    int blast;       // for a bomb, the most that the multipliers of its victims add up to
    float length;    // of its picture, in pixels
    float width;
    float speed;  // pixels a second
    int weight;   // how often it turns up
    int shoal;    // the most that swim together
};

struct Level {
    int id;
    int exp;  // in all, to reach it
    int gold;
};

struct VipLevel {
    int id;
    int yuan;           // paid in all, to reach it
    int rebatePercent;  // of the gold bought, returned day by day
    int freeDraws;      // a day
};

struct ItemKind {
    static constexpr int skinType = 5;

    int id;  // for a skin, also the client's skin number
    int type;
    std::string name;
    std::string intro;
    std::string picture;
    int days;
    int sellGold;
};

struct Goods {
    enum Type { Gold = 1, StarterGift = 2, FirstFlashSale = 3, LaterFlashSale = 4, Skin = 5 };

    int id;
    Type type;
    std::string name;
    std::string picture;
    int fen;           // the price, in hundredths of a yuan
    int offeredBelow;  // a flash sale shows when the player's gold falls to this
    Reward reward;
};

struct Gift {
    static constexpr int ticketsPerUnit = 10'000;

    int id;
    std::string name;
    std::string picture;
    int yuan;
    int units;  // the price
    int dailyStock;
};

struct OnlineStage {
    int seconds;  // since the last claim
    Reward reward;
};

struct Task {
    int id;
    int room;
    int icon;
    int fish;
    int count;
    std::string text;
    Reward reward;
};

struct Prize {
    int id;  // its box on the lottery board, clockwise from the top left
    int weight;
    Reward reward;
};

struct RedeemCode {
    std::string id;
    Reward reward;
};

struct Letter {
    std::string title;
    std::string content;
    Reward reward;
};

struct Notice {
    int id;
    std::string headline;
    std::string text;
};

// One of the robots, who fill free seats and keep the rank lists company.
struct Regular {
    int id;
    std::string name;
    int level;
    int vipLevel;
    int gold;
    int skin;

    int avatar() const { return id % 9; }
};

struct Catalog {
    int startingGold;
    double payback;  // what a shot returns on average, as a share of its cost
    int freezeSeconds;
    int drawCost;
    std::vector<Room> rooms;
    std::vector<Species> species;
    std::vector<Level> levels;
    std::vector<VipLevel> vipLevels;
    std::vector<ItemKind> items;
    std::vector<Goods> goods;
    std::vector<Gift> gifts;
    std::vector<OnlineStage> onlineStages;
    std::vector<Reward> loginRewards;
    std::vector<Task> tasks;
    std::vector<Prize> prizes;
    std::vector<RedeemCode> codes;
    std::vector<Letter> welcomeLetters;
    int welcomeSkin;
    std::vector<Notice> notices;
    std::vector<Regular> regulars;
};

const Catalog& catalog();

// Null if there is none.
template <class Entry, class Id>
const Entry* findById(const std::vector<Entry>& entries, const Id& id) {
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const Entry& entry) { return entry.id == id; });
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace server
