// Logging in and registering. The path is /zu_fish/lr/NAME/KEY/KIND/login.html or register.html.
#include <fmt/format.h>

#include "base/Text.h"
#include "web/Operations.h"
#include "web/Passwords.h"

namespace server {
namespace {

// In bytes, unlike the nickname's width, because it is compared with the size of the string.
constexpr std::size_t longestLoginName = 128;
constexpr int widestNickname = 10;  // a Chinese character counts as two
// The avatar is the account's id modulo this, so the numbers run from 0 to 8.
constexpr int avatars = 9;

// The kind and the name together find the account. The password is whatever gets hashed or
// matched: the key from the path, or the token for a store user.
struct Credentials {
    Account::Kind kind;
    std::string name;
    std::string password;
};

Refusal denied(const std::string& reason) {
    return Refusal{reason, Refusal::LoginFailed};
}

// Reads the path from both ends, since the name in the middle may be several segments long. The
// three segments after it are the key, the kind and the operation.
Credentials credentialsOf(const WebRequest& request) {
    constexpr std::ptrdiff_t segmentsBefore = 3;
    constexpr std::ptrdiff_t segmentsAfter = 3;
    const auto& path = request.path;
    // Six segments leave none for the name, and with five the start of the name would lie behind
    // its end, so this check must come before the join.
    if (std::ssize(path) <= segmentsBefore + segmentsAfter) throw denied("请输入账号和密码。");

    // The path arrives decoded, so a name with a slash in it spans several segments.
    const std::string name = fmt::to_string(fmt::join(path.begin() + segmentsBefore, path.end() - segmentsAfter, "/"));
    const std::string key = request.pathText(2);
    Credentials credentials{Account::Kind::Guest, name, key};
    // The kind is looked at before the key, so a registered player whose password equals the name
    // is not taken for a store user. Name "li" and key "li" mean a registered player if the kind
    // is "2", and a store user otherwise. Whatever fits neither case is a guest.
    if (request.pathText() == "2") {
        credentials.kind = Account::Kind::Registered;
    } else if (key == name) {
        // A store login repeats the user id in place of a key. What proves the user is the store's token.
        credentials = {Account::Kind::StoreUser, name, request.token()};
    }

    // The password is checked here, not the key, so that a store login without a token is refused
    // too.
    if (name.empty() || credentials.password.empty()) throw denied("请输入账号和密码。");
    if (name.size() > longestLoginName || !isPlainText(name)) throw denied("这个账号名不能使用。");
    return credentials;
}

// Adds up the width of the characters and stops at the first that is not allowed. "渔夫Tom_1" is 2 +
// 2 + 5 = 9 wide and passes; six Chinese characters make 12 and do not. Text without valid code
// points counts as empty, and a width of 0 is refused.
bool isGoodNickname(const std::string& nickname) {
    int width = 0;
    for (const char32_t c : codePoints(nickname).value_or(U"")) {
        const bool chinese = c >= U'一' && c <= U'龥';
        // The range has to be tested first, because std::isalnum is undefined for values that do
        // not fit an unsigned char.
        const bool latin = c < 0x80 && (std::isalnum(static_cast<int>(c)) || c == U'_');
        if (!chinese && !latin) return false;
        width += chinese ? 2 : 1;
    }
    return width > 0 && width <= widestNickname;
}

// The kind is part of the search, so a guest and a registered player may have the same name and
// are still two accounts.
std::optional<Account> findAccount(const Store& store, const Credentials& credentials) {
    return store.accounts.first("WHERE kind = ? AND login_name = ?",
                                {static_cast<int>(credentials.kind), credentials.name});
}

// Empty if the name is taken.
std::optional<PlayerId> openAccount(Store& store, const WebRequest& request, const Credentials& credentials,
                                    const std::string& nickname, Passwords& passwords) {
    if (findAccount(store, credentials)) return std::nullopt;  // before the costly hash
    // Slow, so outside the transaction.
    const std::string hash = passwords.hash(request.address, credentials.password);
    auto transaction = store.begin();
    // Another request may have opened the same name while this one was hashing. Looking again
    // inside the transaction keeps the check and the insert together.
    if (findAccount(store, credentials)) return std::nullopt;

    Account account = store.accounts.insert({.kind = credentials.kind,
                                             .loginName = credentials.name,
                                             .passwordHash = hash,
                                             .gold = catalog().startingGold});
    // Nickname and avatar can depend on the id, which is known only after the insert, hence the
    // second write. Account 57 becomes "渔友0057" with avatar 57 % 9 = 3. Four digits are the least,
    // not the most: 12345 is written in full.
    account.nickname = nickname.empty() ? fmt::format("渔友{:04}", account.id) : nickname;
    account.avatar = static_cast<int>(account.id % avatars);
    store.accounts.save(account);
    for (const Letter& letter : catalog().welcomeLetters) store.sendMail(account.id, letter);
    store.giveItem(account.id, catalog().welcomeSkin);
    // The commit comes last, so that the account, its letters and its skin come into being
    // together.
    transaction.commit();
    return account.id;
}

Json playerOf(const Account& account) {
    return Json::object({{"player_id", account.id},
                         {"login_name", account.loginName},
                         {"nick_name", account.nickname},
                         {"type", static_cast<int>(account.kind)},
                         {"pic_id", account.avatar},
                         {"coin", account.gold},
                         {"ticket", account.tickets},
                         {"exp", account.exp},
                         {"level", account.level},
                         {"vip_level", account.vipLevel},
                         {"total_charge_rmb", account.paidFen},
                         {"login_time", account.lastSeen}});
}

// The client finds the calendar and the starter gift by their places in this list.
Json activitiesOf(const Account& account) {
    // Id and type are the same number. The content is a string in both cases: the calendar itself,
    // or "1" once the starter gift has been bought.
    const auto activity = [&](int id, const std::string& content) {
        return Json::object({{"id", id}, {"type", id}, {"player_id", account.id}, {"content", content}});
    };
    return Json::array({activity(1, loginCalendar(account)), activity(2, account.boughtStarterGift ? "1" : "0")});
}

}  // namespace

// Finds the account for a login, opens one where the kind allows it, and checks the password. An
// account opened just now needs no check, since its hash was made from this very password.
PlayerId identify(Store& store, const WebRequest& request, Passwords& passwords) {
    const Credentials credentials = credentialsOf(request);
    // Guests and store users get their account at their first login.
    if (credentials.kind != Account::Kind::Registered && !findAccount(store, credentials)) {
        // If another login has opened the account in the meantime, nothing comes back here, and
        // the request goes on to the ordinary password check below.
        if (const auto opened = openAccount(store, request, credentials, "", passwords)) return *opened;
    }
    const auto account = findAccount(store, credentials);
    // An unknown name and a wrong password get the same reply. The account must be tested first,
    // because the match reads its hash.
    if (!account || !passwords.match(request.address, credentials.password, account->passwordHash)) {
        throw denied("账号或密码错误。");
    }
    return account->id;
}

// The nickname and the credentials are checked before openAccount begins, so a bad one does not
// cost a hash.
PlayerId signUp(Store& store, const WebRequest& request, Passwords& passwords) {
    const std::string nickname = request.text("nick_name");
    if (!isGoodNickname(nickname)) throw denied("这个昵称不能使用。");
    const auto opened = openAccount(store, request, credentialsOf(request), nickname, passwords);
    if (!opened) throw denied("这个账号已经被注册了。");
    return *opened;
}

Json loginReply(const Account& account, const std::string& token, const std::string& gameHost, int gamePort) {
    const Json address = Json::object({{"host", gameHost}, {"port", gamePort}});
    // All rooms get the same host and port; only the id tells them apart.
    const auto serverOf = [&](const Room& room) {
        return Json::object({{"game_id", room.id}, {"host_port", address}});
    };
    // A single '1' anywhere in the calendar is enough.
    const bool rewardWaits = loginCalendar(account).find('1') != std::string::npos;

    // The time sent is the account's lastSeen, which WebApi::logIn sets just before it asks for
    // this reply. The user id is filled in for store users only and is empty for the others.
    return success({{"tag", token},
                    {"sys_time", account.lastSeen},
                    {"user_id", account.kind == Account::Kind::StoreUser ? account.loginName : ""},
                    {"player", playerOf(account)},
                    {"online", onlineProgress(account)},
                    {"activity", activitiesOf(account)},
                    {"server", Json::array(catalog().rooms, serverOf)},
                    {"popupActLayout", rewardWaits},
                    {"miaoshastate", "1"},  // flash sales are on
                    {"vip_awarded_coin", std::to_string(account.rebateToday)},
                    {"remain_vip_awarded_coin", std::to_string(account.rebateLeft)}});
}

}  // namespace server
