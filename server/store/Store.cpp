#include "store/Store.h"

#include <fmt/format.h>

#include <stdexcept>

#include "store/Secrets.h"

namespace server {
namespace {

constexpr Millis mailLifetime = 30 * oneDay;
constexpr const char* unexpiredOfPlayer = "WHERE player = ? AND expires_at > ? ORDER BY id";

}  // namespace

Store::Store(const std::filesystem::path& file, Clock clock) : database_{file}, clock_{std::move(clock)} {}

Account Store::account(PlayerId player) const {
    auto found = accounts.find(player);
    if (!found) throw std::out_of_range{fmt::format("there is no player {}", player)};
    return *found;
}

std::optional<Account> Store::authenticate(PlayerId player, const std::string& token) const {
    return accounts.first("WHERE id = ? AND token_digest = ?", {player, digestOf(token)});
}

Account Store::edit(PlayerId player, const std::function<void(Account&)>& change) {
    auto transaction = begin();
    Account edited = account(player);
    change(edited);
    accounts.save(edited);
    transaction.commit();
    return edited;
}

void Store::grant(Account& account, const Reward& reward) {
    account.gold += reward.gold;
    account.tickets += reward.tickets;
    if (reward.item != 0) giveItem(account.id, reward.item);
}

Mail Store::sendMail(PlayerId player, const Letter& letter) {
    return mails.insert({.player = player,
                         .title = letter.title,
                         .content = letter.content,
                         .reward = letter.reward,
                         .sentAt = now(),
                         .expiresAt = now() + mailLifetime});
}

Item Store::giveItem(PlayerId player, int kind) {
    const ItemKind* found = findById(catalog().items, kind);
    if (!found) throw std::out_of_range{fmt::format("there is no item {}", kind)};
    return items.insert({.player = player, .kind = kind, .expiresAt = now() + found->days * oneDay});
}

std::vector<Mail> Store::mailboxOf(PlayerId player) const {
    return mails.select(unexpiredOfPlayer, {player, now()});
}

std::vector<Item> Store::bagOf(PlayerId player) const {
    auto bag = items.select(unexpiredOfPlayer, {player, now()});
    std::erase_if(bag, [](const Item& item) { return !findById(catalog().items, item.kind); });
    return bag;
}

int Store::skinOf(PlayerId player) const {
    for (const Item& item : bagOf(player)) {
        if (item.inUse && findById(catalog().items, item.kind)->type == ItemKind::skinType) return item.kind;
    }
    return 0;
}

int Store::progressOf(PlayerId player, const Task& task) const {
    const auto row = progressRow(player, task);
    return row && row->day == today() ? row->caught : 0;
}

void Store::setProgress(PlayerId player, const Task& task, int caught) {
    auto transaction = begin();
    if (const auto old = progressRow(player, task)) taskProgress_.erase(*old);
    taskProgress_.insert({.player = player, .task = task.id, .day = today(), .caught = caught});
    transaction.commit();
}

std::optional<TaskProgress> Store::progressRow(PlayerId player, const Task& task) const {
    return taskProgress_.first("WHERE player = ? AND task = ?", {player, task.id});
}

}  // namespace server
