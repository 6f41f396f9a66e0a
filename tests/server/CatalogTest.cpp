// The catalog against the client's own tables and the rules that its screens take for granted, and the odds.
#include <gtest/gtest.h>

#include <fstream>

#include "WebClient.h"
#include "game/Odds.h"

using namespace server;

namespace {

Reply clientTable(const std::string& name) {
    std::ostringstream text;
    text << std::ifstream{CONFIGS_DIR "/" + name}.rdbuf();
    return {.body = text.str()};
}

}  // namespace

TEST(Catalog, PaysWhatTheClientsEncyclopaediaPromises) {
    const Reply levels = clientTable("ExpModel.txt");
    ASSERT_EQ(levels.size(), std::ssize(catalog().levels));
    for (const Level& level : catalog().levels) {
        const std::string row = "/" + std::to_string(level.id - 1);
        EXPECT_EQ(level.exp, levels.number(row + "/exp"));
        EXPECT_EQ(level.gold, levels.number(row + "/golden"));
    }

    const Reply fish = clientTable("datas/CFishModel.txt");
    ASSERT_EQ(fish.size(), std::ssize(catalog().species));
    for (int i = 0; i < fish.size(); ++i) {
        const std::string row = "/" + std::to_string(i);
        const Species& species = catalog().species[i];
        EXPECT_EQ(species.id, fish.number(row + "/id"));
        EXPECT_EQ(species.blast > 0 ? 0 : species.multiplier, std::stoi(fish.text(row + "/rate"))) << species.id;
    }
}

TEST(Catalog, IsInTheShapeThatTheScreensRelyOn) {
    for (const Room& room : catalog().rooms) EXPECT_EQ(room.pic.size(), 2u);
    for (int i = 0; i < std::ssize(catalog().gifts); ++i) EXPECT_EQ(catalog().gifts[i].id, i + 1);
    for (const Task& task : catalog().tasks) {
        EXPECT_EQ(findById(catalog().rooms, task.room)->type, Room::Normal);
        EXPECT_GT(findById(catalog().species, task.fish)->weight, 0);
    }
}

TEST(Odds, ANetReturnsALittleUnderItsCostHoweverManyFishItTouches) {
    Random random{1};
    for (const std::vector<int>& models : {std::vector{1001}, {1014}, {1001, 1001, 1002, 1005, 1012, 1023}}) {
        std::vector<Fish> touched;
        touched.reserve(models.size());
        for (const int model : models) touched.push_back({.species = findById(catalog().species, model)});

        constexpr int shots = 200'000;
        double returned = 0;
        for (int shot = 0; shot < shots; ++shot) {
            for (const Fish& fish : caughtByNet(touched, random))
                returned += fish.species->multiplier + fish.species->blast;
        }
        EXPECT_NEAR(returned / shots, 0.96, 0.035);
    }
}
