// Four seats around a Sea, and the rules of play. Robots take the seats that people leave free. In a match room the
// table plays one round, from when it opens. The Hall owns it, for as long as a person sits at it.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "game/Player.h"
#include "game/Sea.h"
#include "game/View.h"

namespace server {

class Store;
struct Earnings;

class Table {
public:
    // `now` is the Hall's time, which it goes on advancing.
    Table(int id, const Room& room, Store& store, Random& random, const Millis& now);

    const Room& room() const { return room_; }
    int people() const;
    bool isJoinable() const;
    void tick();

    // Table.cpp: the seats. A Player stays valid until it leaves.
    Player& join(const Account& account, View& view);
    void leave(Player& player);
    void sceneLoaded(Player& person);
    void refresh(Player& person, const Account& account);

    // TablePlay.cpp
    void chooseCannon(Player& player, int cannon);
    void shoot(Player& player, int cannon, const Aim& aim);
    void reportHits(Player& player, int cannon, const std::vector<int>& fishIds);
    void reportRobotHits(const Player& witness, PlayerId robot, const std::vector<int>& fishIds);
    void reportExplosion(const Player& witness, int bomb, const std::vector<int>& fishIds);
    void freeze(Player& person);

    // TableMatch.cpp
    void showMatchDescription(const Player& person) const;
    void showMatchRanks(const Player& person) const;

private:
    // A bomb that was caught, until the catcher's client says what its explosion touched.
    struct Explosion {
        int id;  // the bomb's
        int seat;
        int cannon;
        int blast;
        Millis expiresAt;
    };

    std::vector<const Player*> players() const;
    void seatRobot(int seat);
    void runRobot(Player& robot);
    void announce(const Player& player) const;
    void showTask(Player& person) const;

    bool allows(int cannon) const;
    bool charge(Player& player, std::int64_t cost);
    void tellOfGoldAndCannon(const Player& player, bool accepted) const;
    bool hasRefereeBefore(const Player& witness) const;
    std::vector<Fish> fishAmong(const std::vector<int>& fishIds) const;
    void land(Player& catcher, int cannon, const Fish& fish);
    void celebrate(Player& person, const Earnings& earnings);

    bool isMatch() const { return room_.type != Room::Normal; }
    int placeOf(const Player& player) const;
    void finishMatch();
    void awardPrize(Player& person);

    // Calls a member of View for each person at the table.
    template <class Message, class... Arguments>
    void tellAll(Message message, const Arguments&... arguments) const {
        for (const auto& player : seats_) {
            if (player && player->view) (player->view->*message)(arguments...);
        }
    }

    const int id_;
    const Room& room_;
    Store& store_;
    Random& random_;
    const Millis& now_;
    Sea sea_;
    std::array<std::optional<Player>, seatCount> seats_;
    std::array<Millis, seatCount> robotDue_{};  // when an empty seat gets a robot
    std::vector<Explosion> explosions_;
    int freezerSeat_ = 0;
    const Millis matchEnd_;
    bool matchOver_ = false;
};

}  // namespace server
