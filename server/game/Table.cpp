// Who sits where, and the passing of time.
#include "game/Table.h"

#include "game/Ledger.h"

namespace server {
namespace {

constexpr double cannonChangeChance = 0.15;  // after each burst

}  // namespace

Table::Table(int id, const Room& room, Store& store, Random& random, const Millis& now)
    : id_{id},
      room_{room},
      store_{store},
      random_{random},
      now_{now},
      sea_{random},
      matchEnd_{now + room.matchSeconds * oneSecond} {
    // A new table starts with a robot in each seat, so the first person to join takes over a
    // robot's place.
    for (int seat = 0; seat < seatCount; ++seat) seatRobot(seat);
}

std::vector<const Player*> Table::players() const {
    std::vector<const Player*> players;
    for (const auto& player : seats_) {
        if (player) players.push_back(&*player);
    }
    return players;
}

int Table::people() const {
    // A robot has no view, and that is what tells it from a person here.
    return static_cast<int>(
        std::count_if(seats_.begin(), seats_.end(), [](const auto& player) { return player && player->view; }));
}

// Nobody is put into a match that is half over.
bool Table::isJoinable() const {
    // In a match of 600 seconds, a person can join while more than 300 are left.
    return people() < seatCount && (!isMatch() || matchEnd_ - now_ > room_.matchSeconds * oneSecond / 2);
}

void Table::tick() {
    // The sea moves before the seats get their turn, so robots aim at the fish as they stand after
    // this tick.
    const Sea::News news = sea_.tick();
    if (news.formationComing) tellAll(&View::formation);
    if (!news.entered.empty()) tellAll(&View::fishEntered, news.entered);
    std::erase_if(explosions_, [this](const Explosion& explosion) { return now_ >= explosion.expiresAt; });

    // Once a match is over the fish still swim, but robots no longer shoot or fill seats and no
    // task is shown.
    if (matchOver_) return;
    if (isMatch() && now_ >= matchEnd_) return finishMatch();

    for (int seat = 0; seat < seatCount; ++seat) {
        auto& player = seats_[seat];
        if (!player) {
            if (now_ >= robotDue_[seat]) seatRobot(seat);
        } else if (player->robot) {
            // This can empty the seat, so player must not be used after it in this round of the
            // loop.
            runRobot(*player);
        } else if (player->taskDue && now_ >= *player->taskDue) {
            showTask(*player);
        }
    }
}

// An empty seat is taken first, otherwise that of the first robot. The caller has to make sure
// that one or the other exists, as isJoinable does by requiring fewer people than seats.
Player& Table::join(const Account& account, View& view) {
    auto place = std::find(seats_.begin(), seats_.end(), std::nullopt);
    if (place == seats_.end()) {
        place =
            std::find_if(seats_.begin(), seats_.end(), [](const auto& player) { return player->robot.has_value(); });
        // Goes through leave so that the others are told the seat is free before the newcomer is
        // announced in it.
        leave(**place);
    }

    *place = Player{.id = account.id,
                    .seat = static_cast<int>(place - seats_.begin()),
                    .name = account.nickname,
                    .avatar = account.avatar,
                    .level = account.level,
                    .vipLevel = account.vipLevel,
                    .skin = store_.skinOf(account.id),
                    .exp = account.exp,
                    .gold = account.gold,
                    .cannon = room_.cannons.front()};
    Player& person = **place;
    // The person's view is still null at this point. The newcomer learns of the whole table, their
    // own seat included, from view.table below.
    announce(person);

    person.view = &view;
    view.setSeat(person.seat);
    view.table(id_, room_, players(), sea_.fish());
    // In whole seconds, so this client's fish may end up half a second ahead of the others' or behind.
    const int frozenSeconds = static_cast<int>((sea_.frozenFor() + oneSecond / 2) / oneSecond);
    // 1400 ms left are sent as 1 second and 1500 as 2. Below 500 nothing is sent.
    if (frozenSeconds > 0) view.freeze(freezerSeat_, frozenSeconds);
    return person;
}

void Table::leave(Player& player) {
    // Copied first because player lives in seats_ and is destroyed by the reset. The caller's
    // reference is dead from then on too.
    const int seat = player.seat;
    seats_[seat].reset();
    // The seat stays empty for some seconds before tick puts a robot there. A person may take it
    // sooner.
    robotDue_[seat] = now_ + random_.between(4000, 9000);
    // Explosions are kept by seat number, so those left behind would pass to whoever sits here
    // next.
    std::erase_if(explosions_, [seat](const Explosion& explosion) { return explosion.seat == seat; });
    tellAll(&View::seatLeft, seat);
}

void Table::sceneLoaded(Player& person) {
    for (const Player* player : players()) person.view->skin(*player);
    showTask(person);
}

void Table::refresh(Player& person, const Account& account) {
    const int skin = store_.skinOf(person.id);
    // Compares with what the table last showed, so that a change to some other part of the account
    // sends nothing.
    if (account.gold == person.gold && account.vipLevel == person.vipLevel && skin == person.skin) return;
    person.gold = account.gold;
    person.vipLevel = account.vipLevel;
    person.skin = skin;
    announce(person);
}

void Table::announce(const Player& player) const {
    tellAll(&View::seatTaken, player);
    tellAll(&View::skin, player);
}

void Table::showTask(Player& person) const {
    // Cleared before the lookup, so tick does not come back here on each tick. With the room's
    // tasks all finished, nothing is sent.
    person.taskDue.reset();
    if (const Task* task = taskInHand(store_, person.id, room_))
        person.view->task(*task, store_.progressOf(person.id, *task));
}

void Table::seatRobot(int seat) {
    // The weight is 1 or 0: a regular already at this table, or one below the room's VIP level, is
    // ruled out.
    const Regular& regular = random_.pick(catalog().regulars, [this](const Regular& candidate) {
        const bool seated = std::any_of(seats_.begin(), seats_.end(),
                                        [&](const auto& player) { return player && player->id == candidate.id; });
        return !seated && candidate.vipLevel >= room_.vipLevel;
    });
    // A negative limit counts as 0. With a limit of 500 and a rate of 2, the gold is drawn between
    // 2500 and 12500.
    seats_[seat] = Player{.id = regular.id,
                          .seat = seat,
                          .name = regular.name,
                          .avatar = regular.avatar(),
                          .level = regular.level,
                          .vipLevel = regular.vipLevel,
                          .skin = regular.skin,
                          .gold = std::max(room_.limit, 0) + random_.between(1000 * room_.rate, 6000 * room_.rate),
                          .cannon = random_.pick(room_.cannons),
                          .robot = Robot{seat, now_, random_}};
    announce(*seats_[seat]);
}

void Table::runRobot(Player& robot) {
    // A robot that cannot pay for its next shot gives up the seat. The reference is dead after
    // leave, hence the immediate return.
    if (robot.gold < robot.cannon * room_.rate) return leave(robot);

    const auto aim = robot.robot->act(now_, sea_.fish(), random_);
    if (!aim) return;
    shoot(robot, robot.cannon, *aim);
    // Resting straight after a shot means that this shot ended the burst, so the cannon is not
    // changed in the middle of one.
    if (robot.robot->isResting() && random_.chance(cannonChangeChance))
        chooseCannon(robot, random_.pick(room_.cannons));
}

}  // namespace server
