/*
 * Drives the game server through seated clients on the fixture's clock and checks what they were
 * sent against the accounts in the store. A test seats players, sends commands, then calls pass()
 * or settle() so that the server acts on them before the received messages are read. Coordinates
 * reach a client already turned and scaled for its own seat and window, so the same point differs
 * between clients. The later tests send floods of commands or connections and check that only
 * their sender suffers.
 */
#include <list>

#include "GameClient.h"
#include "ServerFixture.h"
#include "SlowWebClients.h"

using std::to_string;

namespace {

constexpr int lagoon = 1;
constexpr int garden = 2;
constexpr int vipArena = 6;
constexpr int grandPrix = 7;
constexpr int rate = 10;  // the lagoon's
constexpr int bombFish = 1023;
// A finger held down fires on the first of the client's 60 checks a second that comes 0.2 s after its last shot.
constexpr Millis betweenShots = 217;

// Interpolates in a straight line between the first two points of the route. A fish going from x 0
// at 1000 ms to x 100 at 3000 ms has a share of 0.25 at 1500 ms, so x is 25. The two times must
// differ, and a time outside them extends the line.
std::pair<float, float> positionAt(const prot::Fish& fish, Millis time) {
    const auto& from = fish.routes(0);
    const auto& to = fish.routes(1);
    const float share = static_cast<float>(time - from.millistime()) / (to.millistime() - from.millistime());
    return {from.x() + (to.x() - from.x()) * share, from.y() + (to.y() - from.y()) * share};
}

using Window = std::pair<float, float>;

// How far all of a fish's picture lies beyond the window's edges where its route begins; negative when some of it
// shows. The picture is turned so that its length lies along the route.
float distanceOffWindow(const prot::Fish& fish, Window window) {
    const auto& start = fish.routes(0);
    const auto& next = fish.routes(1);
    const Species& species = *findById(catalog().species, fish.mid());
    const float dx = next.x() - start.x();
    const float dy = next.y() - start.y();
    // The two points must differ, or the direction below would be a division by zero.
    const float norm = std::hypot(dx, dy);
    // Half the length along the route and half the width at right angles to it, so that adding or
    // subtracting both gives the four corners.
    const std::pair along{dx / norm * species.length / 2, dy / norm * species.length / 2};
    const std::pair across{-dy / norm * species.width / 2, dx / norm * species.width / 2};

    float left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
    for (const float end : {-1.f, 1.f}) {
        for (const float side : {-1.f, 1.f}) {
            const float x = start.x() + end * along.first + side * across.first;
            const float y = start.y() + end * along.second + side * across.second;
            left = std::min(left, x);
            right = std::max(right, x);
            bottom = std::min(bottom, y);
            top = std::max(top, y);
        }
    }
    // Being past a single edge is enough, hence the largest of the four gaps. In a window 1136
    // wide, a picture from x -60 to -5 at mid-height gives 5, since the other three are negative.
    return std::max({-right, left - window.first, -top, bottom - window.second});
}

// Adds game clients and a second player to the servers. Clients made through connect() or seat()
// live until the test ends, so tests can hold plain references to them.
class AtTable : public ServerFixture {
protected:
    GameClient& connect(const char* from = "127.0.0.1") { return clients_.emplace_back(servers.gamePort(), from); }

    GameClient& seat(const WebClient& player, int room = lagoon, int width = 1136, int height = 640,
                     const char* from = "127.0.0.1") {
        GameClient& client = connect(from);
        client.enter(player, room, width, height);
        // Lets the server handle the entry, so that callers can read the table at once.
        servers.settle();
        return client;
    }

    // The fish that this client knows of and that are within a window of 1136 by 640 at the test's
    // present time. The size is fixed, so it suits only clients seated with the default window.
    std::vector<prot::Fish> onScreen(GameClient& client) {
        auto fish = client.fishSeen();
        std::erase_if(fish, [&](const prot::Fish& one) {
            const auto [x, y] = positionAt(one, now);
            return x < 0 || x > 1136 || y < 0 || y > 640;
        });
        return fish;
    }

    std::vector<int> idsOnScreen(GameClient& client) {
        std::vector<int> ids;
        for (const auto& fish : onScreen(client)) ids.push_back(fish.fid());
        return ids;
    }

    // Waits for a fish of this model and strikes at it, as often as a finger held down fires, until it is caught.
    // Returns its id.
    int hunt(GameClient& client, int model, const std::function<void(int fish)>& strike) {
        // There is no upper bound: the loop ends only with a catch.
        while (true) {
            const auto fish = onScreen(client);
            const auto target =
                std::find_if(fish.begin(), fish.end(), [&](const prot::Fish& one) { return one.mid() == model; });
            if (target == fish.end()) {
                // Keeps the seat while time passes without a shot.
                client.send(Do::Heartbeat);
                pass(3 * oneSecond);
                continue;
            }
            const int before = client.count(Got::FishResult);
            strike(target->fid());
            pass(betweenShots);
            // Any new result counts as the target's, so nothing else at the table should be
            // catching fish during a hunt.
            if (client.count(Got::FishResult) > before) return target->fid();
        }
    }

    // Fires one net at the one target per strike, with the smallest cannon unless told otherwise.
    int hunt(GameClient& client, int model, int cannon = 1) {
        return hunt(client, model, [&](int fish) { client.net(cannon, {fish}); });
    }

    // All that the client was told it had won.
    static Reward winningsOf(GameClient& client, PlayerId player) {
        Reward won;
        for (const auto& fish : client.catches()) {
            // Catches of type 0 pay gold and the others tickets. Those of other players at the
            // table are left out.
            if (fish.defeatpid() == player) (fish.type() == 0 ? won.gold : won.tickets) += fish.gold();
        }
        for (const auto& level : client.all<prot::LevelUpInfo>(Got::LevelUp)) won.gold += level.rewardgold();
        for (const auto& task : client.all<prot::DailyTask>(Got::DailyTask)) {
            // A finished task has state 1, so multiplying by the state drops updates that carry 0.
            won.gold += task.state() * task.rewardgold();
            won.tickets += task.state() * task.rewardtick();
        }
        return won;
    }

    void makeRich(const WebClient& player) {
        store.edit(player.id, [](Account& a) { a.gold = wealth; });
    }

    // Plenty for the shots of these tests, yet below the 500,000 at which the lagoon turns a
    // player away.
    static constexpr std::int64_t wealth = 300'000;
    WebClient bob = guest("bob");

private:
    // A list never moves its elements, so the references handed out stay valid as more clients
    // connect; a vector would break them when it grows.
    std::list<GameClient> clients_;
};

}  // namespace

TEST_F(AtTable, TwoPlayersSeeTheSameCatchesAndTheirGoldAddsUp) {
    constexpr int shots = 300;
    constexpr int cannon = 3;
    makeRich(ann);
    makeRich(bob);
    const std::array ids{ann.id, bob.id};
    const std::array clients{&seat(ann, garden), &seat(bob, garden)};

    for (int shot = 0; shot < shots; ++shot) {
        const auto fish = idsOnScreen(*clients[0]);
        // The players step through the fish in turn: the first shot aims ann at index 0 and bob at
        // 1, the next at 2 and 3, wrapping at the end. Both also aim at the last fish, so they
        // compete for it. There must be a fish on screen, or the remainder would divide by zero.
        for (int i = 0; i < 2; ++i) clients[i]->net(cannon, {fish[(2 * shot + i) % fish.size()], fish.back()});
        pass(betweenShots);
    }

    const auto annSaw = clients[0]->catches();
    const auto bobSaw = clients[1]->catches();
    ASSERT_GT(annSaw.size(), 30u);
    ASSERT_EQ(annSaw.size(), bobSaw.size());
    for (std::size_t i = 0; i < annSaw.size(); ++i) {
        EXPECT_EQ(annSaw[i].fid(), bobSaw[i].fid());
        EXPECT_EQ(annSaw[i].gold(), bobSaw[i].gold());
        // Each player sees itself in seat 0 and the other in seat 1, so the same catch carries
        // opposite seat numbers.
        EXPECT_EQ(annSaw[i].seatnumber(), annSaw[i].defeatpid() == ann.id ? 0 : 1);
        EXPECT_EQ(bobSaw[i].seatnumber(), annSaw[i].defeatpid() == bob.id ? 0 : 1);
    }
    for (const int i : {0, 1}) {
        const Reward won = winningsOf(*clients[i], ids[i]);
        const Account after = store.account(ids[i]);
        // Every shot is paid, hit or miss: 300 shots of cannon 3 cost 900 times the room's rate.
        EXPECT_EQ(after.gold, wealth - shots * cannon * clients[i]->table().roomrate() + won.gold);
        EXPECT_EQ(after.tickets, won.tickets);
        EXPECT_GT(after.level, 1);

        auto updates = clients[i]->all<prot::PlayerUpdate>(Got::PlayerUpdate);
        // Leaves the player's own updates, the last of which has to agree with the store.
        std::erase_if(updates, [](const auto& update) { return update.seatnumber() != 0; });
        EXPECT_EQ(updates.back().golden(), after.gold);
    }
}

TEST_F(AtTable, EverybodySitsBottomRightAndSeesTheRestMirroredAndScaled) {
    GameClient& first = seat(ann);
    const std::array others{&seat(bob, lagoon, 960, 720), &seat(guest("cy"), lagoon, 960, 720),
                            &seat(guest("di"), lagoon, 960, 720)};
    // A quarter of the way across and up a window of 1136 by 640.
    first.send(Do::Shoot, {"2", "284.00", "160.00"});
    servers.settle();

    EXPECT_EQ(first.count(Got::Bullet), 0);
    // A quarter of 960 by 720 is (240, 180). The second seat sees it mirrored sideways at 960 -
    // 240 = 720, the third mirrored both ways, and the fourth mirrored only in height at 720 - 180
    // = 540.
    const std::array<std::pair<float, float>, 3> points{{{720, 180}, {720, 540}, {240, 540}}};
    for (int i = 0; i < 3; ++i) {
        const auto bullet = others[i]->last<prot::Bullet>(Got::Bullet);
        EXPECT_EQ(bullet.seatnumber(), i + 1);
        EXPECT_EQ(std::pair(bullet.x(), bullet.y()), points[i]);
    }
    const auto full = others[2]->table();
    for (const auto& place : full.seats()) EXPECT_FALSE(place.npc());

    // Four people fill a table, so the fifth opens another, where robots take the other three
    // seats.
    const auto next = seat(guest("ed")).table();
    EXPECT_NE(next.tableid(), full.tableid());
    EXPECT_EQ(std::count_if(next.seats().begin(), next.seats().end(), std::mem_fn(&prot::PlayerSeat::npc)), 3);
}

TEST_F(AtTable, ARobotTakesOverASeatThatWasLeft) {
    GameClient& stays = seat(ann);
    seat(bob).send(Do::ExitRoom);
    servers.settle();
    // The seat is announced as empty first; the robot comes only after some time.
    EXPECT_TRUE(stays.last<prot::PlayerSeat>(Got::PlayerSeat).empty());
    pass(10 * oneSecond);
    EXPECT_TRUE(stays.last<prot::PlayerSeat>(Got::PlayerSeat).npc());
}

TEST_F(AtTable, EntryNeedsTheTokenTheGoldAndTheVipLevel) {
    struct Case {
        int room;
        std::int64_t gold;
        int vipLevel;
        bool admitted;
    };
    // The limits are tried from both sides: the lagoon takes 499,999 but not 500,000, and the
    // garden needs more than 5,000. The arena depends on the VIP level with the same gold, and 99
    // is no room.
    for (const Case& c : {Case{lagoon, 0, 0, false},
                          {lagoon, 499'999, 0, true},
                          {lagoon, 500'000, 0, false},
                          {garden, 5000, 0, false},
                          {garden, 5001, 0, true},
                          {vipArena, 9000, 0, false},
                          {vipArena, 9000, 1, true},
                          {99, 9000, 0, false}}) {
        SCOPED_TRACE(testing::Message{} << "room " << c.room << ", gold " << c.gold);
        arrange([&](Account& a) { a.gold = c.gold, a.vipLevel = c.vipLevel; });
        GameClient& client = seat(ann, c.room);
        client.send(Do::CheckRoom, {to_string(c.room), to_string(ann.id)});
        servers.settle();
        // The check must give the same verdict as the entry itself, which either seats the player
        // or reports an error.
        EXPECT_EQ(client.last<prot::OpenRoomChecker>(Got::RoomCheck).type() == 0, c.admitted);
        EXPECT_EQ(client.count(Got::EnterTable), c.admitted);
        EXPECT_EQ(client.count(Got::Error), !c.admitted);
    }
    // Ann's id with bob's token must not get a seat.
    EXPECT_EQ(seat({0, ann.id, bob.token}).count(Got::EnterTable), 0);
}

TEST_F(AtTable, NothingIsCaughtWithoutAPaidShotOrAnExplosion) {
    // 99 gold, one short of a shot with cannon 10. The single shot with cannon 1 below takes 10
    // and leaves the 89 expected at the end.
    arrange([](Account& a) { a.gold = 10 * rate - 1; });
    GameClient& client = seat(ann);
    const auto fish = idsOnScreen(client);
    client.send(Do::Shoot, {"1", "5", "5"});
    for (const int id : fish) {
        // 10 and 11 cost more than the player has, while 0 and -5 would cost nothing or even pay
        // out.
        for (const int cannon : {10, 11, 0, -5}) client.net(cannon, {id});
        client.send(Do::ExplosionHits, {to_string(id), idList(fish)});
        // Claims hits for robots, once under the player's own id and once under that of a robot.
        client.send(Do::RobotHits, {to_string(ann.id), idList({id})});
        client.send(Do::RobotHits, {to_string(client.table().seats(1).playerid()), idList({id})});
    }
    client.send(Do::Gm, {"gold 1000000"});
    servers.settle();
    EXPECT_EQ(client.count(Got::FishResult), 0);
    EXPECT_EQ(account().gold, 9 * rate - 1);
}

TEST_F(AtTable, OnlyOneClientsWordCountsForTheRobotsUntilItFallsSilent) {
    GameClient& first = seat(ann);
    GameClient& second = seat(bob);
    const std::string robot = to_string(second.table().seats(2).playerid());
    // Makes 20 rounds of reports, 3 seconds apart. The count it returns is a running total, so the
    // run that expects none has to come first.
    const auto catchesAfterReports = [&](bool firstAlive) {
        for (int round = 0; round < 20; ++round) {
            if (firstAlive) first.send(Do::Heartbeat);
            for (const int fish : idsOnScreen(first)) second.send(Do::RobotHits, {robot, idList({fish})});
            pass(3 * oneSecond);
        }
        return first.count(Got::FishResult);
    };
    // While the first client keeps sending heartbeats, the second one's reports count for nothing;
    // once it goes silent, they do.
    EXPECT_EQ(catchesAfterReports(true), 0);
    EXPECT_GT(catchesAfterReports(false), 0);
}

// Every client at the table reports every explosion that it sees, but only the catcher's own word counts; for a
// robot's, the word of the client whose reports count for that robot's hits.
TEST_F(AtTable, AnExplosionPaysItsCatcherOnceOnItsOwnWordAndWithinItsBlast) {
    makeRich(bob);
    // Ann sits down first, so it is her client whose reports count for the robots.
    GameClient& annsClient = seat(ann);
    GameClient& bobsClient = seat(bob);
    const PlayerId robot = annsClient.table().seats(2).playerid();
    const int blast = findById(catalog().species, bombFish)->blast;
    // Takes the last entry as the largest cannon, which bounds what a robot's explosion can pay.
    const int largestCannon = annsClient.table().validbatterys(annsClient.table().validbatterys_size() - 1);

    struct Case {
        PlayerId catcher;
        int largestCannon;
        GameClient& own;  // the client whose word counts
        GameClient& other;
        std::function<void(int fish)> strike;
    };
    for (const Case& c : {
             Case{bob.id, 1, bobsClient, annsClient, [&](int fish) { bobsClient.net(1, {fish}); }},
             Case{robot, largestCannon, annsClient, bobsClient,
                  [&](int fish) {
                      annsClient.send(Do::RobotHits, {to_string(robot), idList({fish})});
                  }},
         }) {
        SCOPED_TRACE(testing::Message{} << "caught by " << c.catcher);
        const int bomb = hunt(c.own, bombFish, c.strike);
        // Lists the fish on screen only after the bomb was caught, so that the report names those
        // still there.
        const std::string inReach = idList(idsOnScreen(c.own));
        const std::size_t before = c.own.catches().size();
        // Neither an empty nor a full report from the other client may pay, and neither may use up
        // the explosion before its catcher reports it.
        c.other.send(Do::ExplosionHits, {to_string(bomb), "[]"});
        c.other.send(Do::ExplosionHits, {to_string(bomb), inReach});
        servers.settle();
        EXPECT_EQ(c.own.catches().size(), before);

        // The second, identical report must add nothing, which the bound on the winnings below
        // would show.
        for (int report = 0; report < 2; ++report) c.own.send(Do::ExplosionHits, {to_string(bomb), inReach});
        servers.settle();
        const auto caught = c.own.catches();
        // Skips the catches made before the explosion, the bomb among them.
        const std::vector victims(caught.begin() + static_cast<std::ptrdiff_t>(before), caught.end());
        EXPECT_GE(victims.size(), 3u);
        int won = 0;
        for (const auto& victim : victims) {
            EXPECT_EQ(victim.defeatpid(), c.catcher);
            won += victim.gold();
        }
        EXPECT_LE(won, 2 * blast * c.largestCannon * rate);
    }
}

TEST_F(AtTable, ALateJoinerFindsTheFishWhereAFreezeLeftThem) {
    GameClient& early = seat(ann);
    const auto before = early.table();
    pass(2 * oneSecond);
    early.send(Do::Freeze, {"0"});
    // A freeze during a freeze is not charged: the balance below falls by one price only.
    early.send(Do::Freeze, {"0"});
    pass(4 * oneSecond);
    EXPECT_EQ(account().gold, startingGold - before.forzengold());
    // Four seconds of the freeze are over, so a newcomer is told of the rest.
    EXPECT_EQ(seat(guest("cy")).last<prot::ForzenScreen>(Got::Freeze).forzentime(), before.forzentime() - 4);
    // Together with the 4 seconds above, this is one second more than the freeze lasts. The fish
    // have thus swum 2 seconds before it and 1 after, which are the 3 seconds used in the
    // comparison.
    pass((before.forzentime() - 3) * oneSecond);

    const auto after = seat(bob).table();  // top left, so turned half round
    int compared = 0;
    for (const auto& fish : after.fishes()) {
        for (const auto& earlier : before.fishes()) {
            if (earlier.fid() != fish.fid()) continue;
            const auto [x, y] = positionAt(earlier, before.servermillistime() + 3 * oneSecond);
            // Half a turn takes x to 1136 - x and y to 640 - y. Each fish's route for the newcomer
            // begins at its present place and time, so the first point can be compared directly.
            EXPECT_NEAR(fish.routes(0).x(), 1136 - x, 1);
            EXPECT_NEAR(fish.routes(0).y(), 640 - y, 1);
            EXPECT_EQ(fish.routes(0).millistime(), after.servermillistime());
            ++compared;
        }
    }
    // Without enough fish common to both tables the loop would prove nothing.
    EXPECT_GT(compared, 10);
}

TEST_F(AtTable, TheWaterStaysFullAndFishEnterJustOffTheEdge) {
    GameClient& client = seat(ann);
    // Tables in other rooms, for windows of other shapes: the water stretches to a window, but the fish do not.
    const WebClient cy = guest("cy");
    makeRich(bob);
    makeRich(cy);
    const std::array<std::pair<GameClient*, Window>, 3> windows{
        {{&client, {1136, 640}}, {&seat(bob, garden, 960, 720), {960, 720}}, {&seat(cy, 3, 1400, 640), {1400, 640}}}};

    std::size_t sightings = 0;
    constexpr int looks = 70;
    // 70 looks of 10 seconds cover almost 12 minutes, with heartbeats so that nobody loses a seat.
    for (int look = 0; look < looks; ++look) {
        for (const auto& [each, window] : windows) each->send(Do::Heartbeat);
        pass(10 * oneSecond);
        const std::size_t visible = onScreen(client).size();
        EXPECT_GE(visible, 10u) << "look " << look;
        sightings += visible;
    }
    EXPECT_GE(sightings / looks, 25u);
    EXPECT_GE(client.count(Got::Formation), 4);
    // No client fires here, so all of these shots are the robots'.
    EXPECT_GT(client.count(Got::Bullet) + client.count(Got::BulletToFish), 2000);

    for (const auto& [each, window] : windows) {
        std::set<int> models;
        for (const auto& group : each->all<prot::FishCollection>(Got::FishCollection)) {
            for (const auto& fish : group.fishes()) {
                // Has to be above zero, or the fish would pop up in view, and below 8, or it would
                // be long in coming.
                const float gap = distanceOffWindow(fish, window);
                EXPECT_GT(gap, 0) << fish.mid() << " in " << window.first << "x" << window.second;
                EXPECT_LT(gap, 8) << fish.mid() << " in " << window.first << "x" << window.second;
                models.insert(fish.mid());
            }
        }
        // Every species has to have entered in each window, so the gaps above were checked for
        // pictures of all sizes.
        EXPECT_EQ(models.size(), catalog().species.size()) << window.first << "x" << window.second;
    }
}

TEST_F(AtTable, ADailyTaskPaysOnceAndGivesWayToTheNext) {
    const Task& task = catalog().tasks[0];
    // One catch short of done, so that the first hunt finishes the task and the second shows that
    // it is not paid again.
    store.setProgress(ann.id, task, task.count - 1);
    GameClient& client = seat(ann);
    EXPECT_EQ(client.last<prot::DailyTask>(Got::DailyTask).proccessnum(), task.count - 1);

    hunt(client, task.fish);
    EXPECT_EQ(client.last<prot::DailyTask>(Got::DailyTask).state(), 1);
    hunt(client, task.fish);
    pass(3 * oneSecond);
    EXPECT_EQ(client.last<prot::DailyTask>(Got::DailyTask).taskid(), catalog().tasks[1].id);
    // The task's reward once, and two fish at 3 times the rate of 10, which makes 60.
    EXPECT_EQ(winningsOf(client, ann.id).gold, task.reward.gold + 2 * 3 * rate);
    // The shots of both hunts cost an unknown amount, so only half of the reward is asked for.
    EXPECT_GT(account().gold, startingGold + task.reward.gold / 2);
    EXPECT_EQ(ann.get("tl/1/taskload.html").number("/taskList/0/cCount"), task.count);

    pass(oneDay);
    EXPECT_EQ(ann.get("tl/1/taskload.html").number("/taskList/0/cCount"), 0);
}

TEST_F(AtTable, WhatChangesOnTheWebShowsAtTheTable) {
    GameClient& annsClient = seat(ann);
    GameClient& bobsClient = seat(bob);
    // The first item in the bag is the welcome skin. The neighbour has to hear of it, while the
    // purchase shows as new gold in ann's own seat.
    ann.get("storageuse.shtml?actionType=1&item_id=" + to_string(store.bagOf(ann.id).front().id));
    ann.buy(1);
    servers.settle();
    EXPECT_EQ(bobsClient.last<prot::SkinInfo>(Got::Skin).skin(), catalog().welcomeSkin);
    EXPECT_EQ(annsClient.last<prot::PlayerSeat>(Got::PlayerSeat).golden(), account().gold);
}

TEST_F(AtTable, ASecondLoginOrEntryKicksTheFirst) {
    GameClient& first = seat(ann);
    GameClient& second = seat(ann);
    EXPECT_EQ(first.count(Got::KickOut), 1);
    EXPECT_EQ(second.count(Got::KickOut), 0);

    // Logging in on the web again ends the seat too, and the net sent afterwards must cost
    // nothing.
    guest("ann");
    servers.settle();
    EXPECT_EQ(second.last<prot::KictOut>(Got::KickOut).type(), 0);
    second.net(1, {});
    servers.settle();
    EXPECT_EQ(account().gold, startingGold);
}

TEST_F(AtTable, AMatchRanksItsPlayersAndPaysTheWinnerOnce) {
    GameClient& winner = seat(ann, grandPrix);
    GameClient& idler = seat(bob, grandPrix);
    // One catch puts the winner ahead, worth 2 times the rate in the ranking.
    hunt(winner, 1001);
    winner.send(Do::MatchRank);
    winner.send(Do::MatchDescription);
    pass(100 * oneSecond);
    // The match is under way by now, so a latecomer is given another table.
    EXPECT_NE(seat(guest("late"), grandPrix).table().tableid(), winner.table().tableid());

    const Reply ranks{.body = winner.last<prot::RoomMatchRank>(Got::MatchRank).rankinfo()};
    EXPECT_EQ(ranks.number("/0/rank"), 1);
    EXPECT_EQ(ranks.number("/0/coin"), 2 * rate);
    EXPECT_THAT(winner.last<prot::RoomDesc>(Got::MatchDescription).content(), testing::HasSubstr("\n|\n"));

    // Read after the hunt, so that the shots already paid do not hide the prize.
    const std::int64_t before = account().gold;
    pass(200 * oneSecond);
    EXPECT_EQ(account().gold, before + 5000);
    EXPECT_EQ(winner.last<prot::Notice>(Got::Notice).type(), 3);
    EXPECT_EQ(winner.last<prot::Notice>(Got::Notice).content(), "7,大奖赛,1,5000金币");
    // A player who caught nothing has -1 in place of a rank, and wins nothing.
    EXPECT_THAT(idler.last<prot::Notice>(Got::Notice).content(), testing::HasSubstr(",-1,"));
    EXPECT_EQ(store.account(bob.id).gold, startingGold);
}

TEST_F(AtTable, AVipMatchMailsItsPrize) {
    arrange([](Account& a) { a.vipLevel = 1; });
    GameClient& client = seat(ann, vipArena);
    hunt(client, 1001);
    pass(180 * oneSecond);
    EXPECT_EQ(client.last<prot::Notice>(Got::Notice).type(), 2);
    EXPECT_EQ(client.last<prot::Notice>(Got::Notice).content(), "VIP竞技场,1");
    // This prize comes as mail, not straight to the balance.
    EXPECT_EQ(store.mailboxOf(ann.id).back().reward.gold, 20'000);
}

TEST_F(AtTable, GarbageCostsOnlyItsOwnConnection) {
    using namespace std::string_literals;
    GameClient& bystander = seat(ann);
    // Besides raw bytes there are well-formed frames with bad contents: too few arguments, a
    // coordinate that is no number, a list that never closes, and a cannon too large for 32 bits.
    for (const std::string& garbage :
         {"\0\0\4\1"s, "GET / HTTP/1.1\r\n"s, "\0\0\0\2\xff\xff"s, GameClient::frame(Do::Shoot, {"1"}),
          GameClient::frame(Do::Shoot, {"1", "nan", "1"}), GameClient::frame(Do::Hits, {"1", "["}),
          GameClient::frame(Do::ChooseCannon, {"99999999999"})}) {
        pass(oneSecond);  // as a player sits down again, not many times at once
        GameClient& vandal = seat(bob);
        vandal.sendBytes(garbage);
        servers.settle();
        EXPECT_TRUE(vandal.wasDropped()) << testing::PrintToString(garbage);
    }

    // Arriving byte by byte, the command has to be kept until it is whole and then answered. The
    // bystander is thereby shown to be still served.
    for (const char byte : GameClient::frame(Do::Heartbeat)) {
        bystander.sendBytes({byte});
        servers.settle();
    }
    EXPECT_EQ(bystander.last<prot::Heartbeat>(Got::Heartbeat).t(), now);
}

TEST_F(AtTable, AClientThatStopsReadingOrSpeakingLosesItsSeat) {
    GameClient& bystander = seat(ann);
    GameClient& deaf = seat(bob, grandPrix);
    // Never reads the answers, and keeps asking until sending fails. The bystander must survive
    // this, and loses its own connection only after 11 silent minutes.
    std::string questions;
    for (int i = 0; i < 500; ++i) questions += GameClient::frame(Do::MatchDescription);
    while (deaf.sendBytes(questions)) servers.settle();
    EXPECT_FALSE(bystander.wasDropped());

    pass(11 * oneMinute);
    EXPECT_TRUE(bystander.wasDropped());
}

TEST_F(AtTable, OnePlayersNonsenseCostsTheNeighbourNothing) {
    // 9 gold, less than one shot costs, so none of the shots below can be paid.
    arrange([](Account& a) { a.gold = rate - 1; });
    GameClient* vandal = &seat(ann);
    GameClient& neighbour = seat(bob);  // who sees the vandal in seat 1
    const auto bulletsOfVandal = [&] {
        const auto bullets = neighbour.all<prot::Bullet>(Got::Bullet);
        return std::ranges::count_if(bullets, [](const prot::Bullet& bullet) { return bullet.seatnumber() == 1; });
    };
    // Drops what came with sitting down, so that only messages caused by the nonsense are counted.
    neighbour.forget();
    std::string nonsense;
    for (int i = 0; i < 2000; ++i) {
        nonsense += GameClient::frame(Do::Shoot, {"1", "500.00", "300.00"});
        nonsense += GameClient::frame(Do::ChooseCannon, {"99"});
    }
    vandal->sendBytes(nonsense);
    servers.settle();
    EXPECT_EQ(neighbour.count(Got::PlayerUpdate), 0);
    EXPECT_TRUE(vandal->wasDropped()) << "for shooting faster than the game fires";

    // Within one tick of the server.
    makeRich(ann);
    pass(oneSecond);
    vandal = &seat(ann);
    std::string volley;
    // The clock stands still while all 5,000 arrive, so the server may fire at most a few.
    for (int i = 0; i < 5000; ++i) volley += GameClient::frame(Do::Shoot, {"1", "500.00", "300.00"});
    vandal->sendBytes(volley);
    servers.settle();
    const auto shown = bulletsOfVandal();
    EXPECT_THAT(shown, testing::AllOf(testing::Gt(0), testing::Le(10)));
    // Each bullet that the neighbour saw was paid, and no other: 7 of them would leave 299,930.
    EXPECT_EQ(account().gold, wealth - shown * rate);
    EXPECT_TRUE(vandal->wasDropped());

    // A finger held down loses none of its shots.
    pass(oneSecond);
    vandal = &seat(ann);
    neighbour.forget();
    constexpr int shots = 100;
    for (int shot = 0; shot < shots; ++shot) {
        vandal->send(Do::Shoot, {"1", "500.00", "300.00"});
        pass(betweenShots);
    }
    // The same command at the pace of a real finger must come through completely, so the limit
    // does not hit honest players.
    EXPECT_EQ(bulletsOfVandal(), shots);
    EXPECT_FALSE(vandal->wasDropped());
}

// A table-mate on another machine switches between two cannons as fast as its link carries the choices.
TEST_F(AtTable, ATableMateWhoSwitchesCannonsTooFastIsClosedAndFloodsNobody) {
    GameClient& neighbour = seat(ann);
    WebClient griefer{.port = servers.webPort(), .from = "127.0.0.2"};
    ASSERT_EQ(griefer.logIn("griefer/secret/1/login.html").ret(), 0);
    GameClient& flooder = seat(griefer, lagoon, 1136, 640, "127.0.0.2");
    const auto sitting = neighbour.last<prot::PlayerSeat>(Got::PlayerSeat);
    ASSERT_EQ(sitting.playerid(), griefer.id);
    const int flooderSeat = sitting.seatnumber();
    // The cannons that the neighbour was told of for the flooder's seat, in order of arrival.
    const auto cannonsOfFlooder = [&] {
        std::vector<int> cannons;
        for (const auto& update : neighbour.all<prot::PlayerUpdate>(Got::PlayerUpdate)) {
            if (update.seatnumber() == flooderSeat) cannons.push_back(update.battery());
        }
        return cannons;
    };

    // Choosing the cannon in hand changes nothing, so nobody hears of it.
    neighbour.forget();
    std::string same;
    for (int i = 0; i < 5000; ++i) same += GameClient::frame(Do::ChooseCannon, {"1"});
    flooder.sendBytes(same);
    servers.settle();
    EXPECT_THAT(cannonsOfFlooder(), testing::IsEmpty());
    EXPECT_FALSE(flooder.wasDropped());

    // A finger on the cannon's buttons is heard each time.
    const std::vector<int> choices{2, 3, 2, 1, 2, 1, 2, 1, 2, 1};
    for (const int cannon : choices) {
        flooder.send(Do::ChooseCannon, {to_string(cannon)});
        pass(betweenShots);
    }
    EXPECT_EQ(cannonsOfFlooder(), choices);

    neighbour.forget();
    std::string flood;
    // Alternates 2, 1, 2, 1 and so on, beginning with 2 because cannon 1 is in hand. Every command
    // is therefore a real change that would be worth announcing.
    for (int i = 0; i < 5000; ++i) flood += GameClient::frame(Do::ChooseCannon, {to_string(2 - i % 2)});
    flooder.sendBytes(flood);
    servers.settle();
    EXPECT_TRUE(flooder.wasDropped());
    EXPECT_THAT(cannonsOfFlooder().size(), testing::Le(5U));
    EXPECT_FALSE(neighbour.wasDropped());
}

// A table-mate on another machine stands up and sits down again as fast as its link carries the commands.
TEST_F(AtTable, ATableMateWhoKeepsSittingDownAgainIsClosedAndFloodsNobody) {
    GameClient& neighbour = seat(ann);
    WebClient griefer{.port = servers.webPort(), .from = "127.0.0.2"};
    ASSERT_EQ(griefer.logIn("griefer/secret/1/login.html").ret(), 0);
    GameClient& flooder = seat(griefer, lagoon, 1136, 640, "127.0.0.2");
    GameClient& other = connect("127.0.0.2");

    neighbour.forget();
    std::string flood;
    // The frame is built once by hand instead of through enter(), so that many can be sent in one
    // piece.
    const std::string enter = GameClient::frame(
        Do::EnterRoom, {to_string(lagoon), to_string(griefer.id), "1136", "640", griefer.token, "1.1", "17", "test"});
    for (int i = 0; i < 1000; ++i) flood += GameClient::frame(Do::ExitRoom) + enter;
    flooder.sendBytes(flood);
    for (int i = 0; i < 100; ++i) other.sendBytes(enter);  // each kicks the one before, and sits down in its place
    servers.settle();
    EXPECT_TRUE(flooder.wasDropped());
    EXPECT_TRUE(other.wasDropped());
    // 1,000 rounds of leaving and entering and 100 takeovers may reach the neighbour as 14 seat
    // messages at most.
    EXPECT_THAT(neighbour.count(Got::PlayerSeat), testing::Le(14)) << neighbour.count(Got::Skin);
    EXPECT_FALSE(neighbour.wasDropped());
}

// A neighbour's machine opens and holds many connections that never enter a room.
TEST_F(AtTable, ACrowdFromOneAddressLeavesTheGamePortOpenToOthers) {
    constexpr int crowdSize = 600;
    std::vector<GameClient*> crowd;
    crowd.reserve(crowdSize);
    // All come from one address, of which the server keeps at most 16 open.
    for (int i = 0; i < crowdSize; ++i) crowd.push_back(&connect("127.0.0.2"));
    const auto heartbeats = [&] {
        for (GameClient* idler : crowd) idler->send(Do::Heartbeat);
    };
    const auto open = [&] {
        return std::ranges::count_if(crowd, [](GameClient* idler) { return !idler->wasDropped(); });
    };
    heartbeats();
    servers.settle();
    EXPECT_THAT(open(), testing::AllOf(testing::Gt(0), testing::Le(16)));

    GameClient& newcomer = seat(guest("cy"));
    EXPECT_EQ(newcomer.count(Got::EnterTable), 1);

    // A heartbeat keeps a seat, but no connection without one.
    for (int beat = 0; beat < 4; ++beat) {
        heartbeats();
        newcomer.send(Do::Heartbeat);
        pass(3 * oneSecond);
    }
    EXPECT_EQ(open(), 0);
    EXPECT_FALSE(newcomer.wasDropped());
    EXPECT_EQ(newcomer.count(Got::Heartbeat), 4);

    // Once the crowd is gone, its address can connect again.
    GameClient& later = connect("127.0.0.2");
    servers.settle();
    EXPECT_FALSE(later.wasDropped());
}

TEST_F(AtTable, AMachineThatHoldsBothPortsLeavesAnotherToLogInAndSitDown) {
    constexpr int idlerCount = 600;
    std::vector<GameClient*> idlers;
    idlers.reserve(idlerCount);
    for (int i = 0; i < idlerCount; ++i) idlers.push_back(&connect("127.0.0.2"));
    for (GameClient* idler : idlers) idler->send(Do::Heartbeat);
    servers.settle();
    // Holds the web port as well, with a header line every second, so that these connections are
    // never silent for long.
    const SlowWebClients slow{servers.webPort(), "127.0.0.2", 300, std::chrono::seconds{1}};

    // The short patience makes the login fail if the slow requests were to hold it up.
    WebClient cy{.port = servers.webPort(), .patienceSeconds = 5};
    ASSERT_EQ(cy.logIn("cy/secret/1/login.html").ret(), 0);
    EXPECT_EQ(seat(cy).count(Got::EnterTable), 1);
    // Exactly the share of one address is still held open; the rest of the 300 were closed or
    // answered.
    EXPECT_EQ(slow.open(), LocalServers::Options{}.webPlaces.fromOneAddress)
        << "all within the time that a request's head has";
}
