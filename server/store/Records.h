// What the Store keeps, one struct for each table (see Rows.h).
#pragma once

#include <cstdint>
#include <string>

#include "base/Clock.h"
#include "catalog/Catalog.h"

namespace server {

using PlayerId = std::int64_t;

struct Account {
    // Each kind has its own names, so a registered name cannot pass for a device or a store user.
    enum class Kind { Guest = 1, Registered = 2, StoreUser = 3 };

    PlayerId id = 0;
    Kind kind = Kind::Guest;
    std::string loginName;
    std::string passwordHash;
    std::string tokenDigest;  // of the latest login's token
    std::string nickname;
    int avatar = 0;
    std::int64_t gold = 0;
    std::int64_t tickets = 0;
    std::int64_t exp = 0;
    int level = 1;
    int vipLevel = 0;
    std::int64_t paidFen = 0;
    bool boughtStarterGift = false;
    std::int64_t rebateLeft = 0;
    int loginDays = 0;    // in a row, on the seven-day calendar
    int claimedDays = 0;  // a bit for each day of the calendar
    Millis lastSeen = 0;

    int day = 0;  // the local day that the rest belongs to
    std::int64_t rebateToday = 0;
    int freeDraws = 0;
    int onlineStage = 0;
    Millis onlineTime = 0;  // since the last online reward

    static constexpr const char* table = "accounts";
    void columns(auto&& column) {
        column("kind", kind);
        column("login_name", loginName);
        column("password_hash", passwordHash);
        column("token_digest", tokenDigest);
        column("nickname", nickname);
        column("avatar", avatar);
        column("gold", gold);
        column("tickets", tickets);
        column("exp", exp);
        column("level", level);
        column("vip_level", vipLevel);
        column("paid_fen", paidFen);
        column("bought_starter_gift", boughtStarterGift);
        column("rebate_left", rebateLeft);
        column("login_days", loginDays);
        column("claimed_days", claimedDays);
        column("last_seen", lastSeen);
        column("day", day);
        column("rebate_today", rebateToday);
        column("free_draws", freeDraws);
        column("online_stage", onlineStage);
        column("online_time", onlineTime);
    }
};

// A reward mail, or a system mail when its reward is empty.
struct Mail {
    std::int64_t id = 0;
    PlayerId player = 0;
    std::string title;
    std::string content;
    Reward reward;
    bool claimed = false;
    Millis sentAt = 0;
    Millis expiresAt = 0;

    static constexpr const char* table = "mails";
    void columns(auto&& column) {
        column("player", player);
        column("title", title);
        column("content", content);
        column("gold", reward.gold);
        column("tickets", reward.tickets);
        column("item", reward.item);
        column("claimed", claimed);
        column("sent_at", sentAt);
        column("expires_at", expiresAt);
    }
};

struct Item {
    std::int64_t id = 0;
    PlayerId player = 0;
    int kind = 0;
    bool inUse = false;
    Millis expiresAt = 0;

    static constexpr const char* table = "items";
    void columns(auto&& column) {
        column("player", player);
        column("kind", kind);
        column("in_use", inUse);
        column("expires_at", expiresAt);
    }
};

struct Order {
    std::int64_t id = 0;
    PlayerId player = 0;
    int goods = 0;
    int fen = 0;
    std::string keyDigest;  // of the key in its report address
    bool paid = false;
    Millis madeAt = 0;

    static constexpr const char* table = "orders";
    void columns(auto&& column) {
        column("player", player);
        column("goods", goods);
        column("fen", fen);
        column("key_digest", keyDigest);
        column("paid", paid);
        column("made_at", madeAt);
    }
};

struct GiftOrder {
    std::int64_t id = 0;
    PlayerId player = 0;
    int gift = 0;
    int day = 0;
    std::string name;
    std::string mobile;
    std::string email;
    std::string address;

    static constexpr const char* table = "gift_orders";
    void columns(auto&& column) {
        column("player", player);
        column("gift", gift);
        column("day", day);
        column("name", name);
        column("mobile", mobile);
        column("email", email);
        column("address", address);
    }
};

struct Redemption {
    std::int64_t id = 0;
    PlayerId player = 0;
    std::string code;

    static constexpr const char* table = "redemptions";
    void columns(auto&& column) {
        column("player", player);
        column("code", code);
    }
};

struct TaskProgress {
    std::int64_t id = 0;
    PlayerId player = 0;
    int task = 0;
    int day = 0;
    int caught = 0;

    static constexpr const char* table = "task_progress";
    void columns(auto&& column) {
        column("player", player);
        column("task", task);
        column("day", day);
        column("caught", caught);
    }
};

struct LotteryWin {
    std::int64_t id = 0;
    PlayerId player = 0;
    std::string prize;
    Millis wonAt = 0;

    static constexpr const char* table = "lottery_wins";
    void columns(auto&& column) {
        column("player", player);
        column("prize", prize);
        column("won_at", wonAt);
    }
};

struct Feedback {
    std::int64_t id = 0;
    PlayerId player = 0;
    int topic = 0;
    std::string content;
    Millis sentAt = 0;

    static constexpr const char* table = "feedback";
    void columns(auto&& column) {
        column("player", player);
        column("topic", topic);
        column("content", content);
        column("sent_at", sentAt);
    }
};

}  // namespace server
