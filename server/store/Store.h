// The accounts and all that belongs to them: the one truth for both servers. LocalServers owns it, and any thread
// may use it.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "store/Records.h"
#include "store/Rows.h"

namespace server {

class Store {
    Database database_;  // before the tables, which create themselves in it
    Clock clock_;

public:
    Store(const std::filesystem::path& file, Clock clock);

    Millis now() const { return clock_(); }
    int today() const { return localDay(now()); }
    Transaction begin() { return Transaction{database_}; }

    // Throws if there is no such player.
    Account account(PlayerId player) const;
    // Empty unless the token is that of the player's latest login.
    std::optional<Account> authenticate(PlayerId player, const std::string& token) const;
    // Changes an account, together with whatever else `change` does here, in one transaction. Returns the result.
    Account edit(PlayerId player, const std::function<void(Account&)>& change);

    // For an account that is being edited.
    void grant(Account& account, const Reward& reward);

    Mail sendMail(PlayerId player, const Letter& letter);
    Item giveItem(PlayerId player, int kind);

    // These leave out what has expired.
    std::vector<Mail> mailboxOf(PlayerId player) const;
    std::vector<Item> bagOf(PlayerId player) const;
    int skinOf(PlayerId player) const;  // 0 is the plain cannon

    // How many of the task's fish the player has caught today.
    int progressOf(PlayerId player, const Task& task) const;
    void setProgress(PlayerId player, const Task& task, int caught);

    Rows<Account> accounts{database_, "login_name"};
    Rows<Mail> mails{database_, "player"};
    Rows<Item> items{database_, "player"};
    Rows<Order> orders{database_, "player"};
    Rows<GiftOrder> giftOrders{database_, "day, gift"};
    Rows<Redemption> redemptions{database_, "player"};
    Rows<LotteryWin> lotteryWins{database_, "player"};
    Rows<Feedback> feedback{database_, "player"};

private:
    std::optional<TaskProgress> progressRow(PlayerId player, const Task& task) const;

    Rows<TaskProgress> taskProgress_{database_, "player, task"};
};

}  // namespace server
