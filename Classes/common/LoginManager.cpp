/*
 * Reads and writes the login choices, names and credentials straight through the key-value store,
 * so a getter sees what the last setter saved and nothing is cached here. The exit flag is the one
 * value that lives in the object. Third-party tokens and nicknames first pass through a small
 * table that turns the login type into a store key. The account history is a single comma-joined
 * string, split on reading and rebuilt on writing.
 */
#include "common/LoginManager.h"

#include "Utils/Numbers.h"
#include "Utils/StringUtil.h"
#include "engine/core/Log.h"
#include "engine/io/Store.h"

using engine::Store;

namespace {

constexpr std::string_view autoLoginKey = "IS_AUTO_LOGIN_KEY";
constexpr std::string_view rememberPasswordKey = "IS_REMEMBER_PASSWORD_KEY";
constexpr std::string_view userNameKey = "USER_NAME";
constexpr std::string_view passwordKey = "PASSWORD";
constexpr std::string_view visitorIdKey = "VISITOR_ID";
constexpr std::string_view historyKey = "ACCOUNT_HISTORY_KEY";
constexpr std::string_view lastLoginTypeKey = "LAST_LOGIN_TYPE";

/// One value that each third party has under a key of its own.
struct ThirdPartKeys {
    std::string_view tencent;
    std::string_view sina;

    /// Empty for an unknown third party.
    std::string_view of(ThirdPartLoginType type) const {
        // The empty view is the sign that save() looks for, so the two belong together.
        return type == ThirdPartLoginType::tencent ? tencent : type == ThirdPartLoginType::sina ? sina : "";
    }
};

constexpr ThirdPartKeys tokenKeys{"TENCENT_ACCESS_TOKEN", "SINA_ACCESS_TOKEN"};
constexpr ThirdPartKeys nicknameKeys{"TENCENT_NICKNAME", "SINA_NICKNAME"};

void save(std::string_view key, Store::Value value) {
    // An empty key comes from an unknown third party. Dropping the write keeps such types from
    // sharing one nameless entry.
    if (!key.empty()) Store::get().save(key, std::move(value));
}

}  // namespace

LoginManager* LoginManager::getInstance() {
    static LoginManager instance;
    return &instance;
}

bool LoginManager::init() {
    // Stored values stay as they are; a player who chose automatic login keeps that choice.
    exitLogin_ = false;
    return true;
}

bool LoginManager::isAutoLogin() const {
    return Store::get().getBool(autoLoginKey);
}

void LoginManager::setAutoLogin(bool automatic) {
    save(autoLoginKey, automatic);
}

bool LoginManager::isRememberPassword() const {
    return Store::get().getBool(rememberPasswordKey);
}

void LoginManager::setRememberPassword(bool remember) {
    save(rememberPasswordKey, remember);
}

std::string LoginManager::getUserName() const {
    return Store::get().getString(userNameKey);
}

void LoginManager::setUserName(const std::string& name) {
    save(userNameKey, name);
}

std::string LoginManager::getPassword() const {
    return Store::get().getString(passwordKey);
}

void LoginManager::setPassword(const std::string& digest) {
    save(passwordKey, digest);
}

std::string LoginManager::getVisitorId() const {
    return Store::get().getString(visitorIdKey);
}

void LoginManager::setVisitorId(const std::string& id) {
    save(visitorIdKey, id);
}

std::string LoginManager::getAccessToken(ThirdPartLoginType type) const {
    return Store::get().getString(tokenKeys.of(type));
}

void LoginManager::setAccessToken(ThirdPartLoginType type, const std::string& token) {
    save(tokenKeys.of(type), token);
}

std::string LoginManager::getThirdPartNickname(ThirdPartLoginType type) const {
    return Store::get().getString(nicknameKeys.of(type));
}

void LoginManager::setThirdPartNickname(ThirdPartLoginType type, const std::string& nickname) {
    save(nicknameKeys.of(type), nickname);
}

SwitchAccountType LoginManager::getLastLoginType() const {
    // The type is kept as decimal text, so "3" reads back as guest. The conversion checks nothing:
    // a number without an enumerator comes out as that number, and callers that switch on the type
    // should expect it.
    return SwitchAccountType{leadingInt(Store::get().getString(lastLoginTypeKey))};
}

void LoginManager::setLastLoginType(SwitchAccountType type) {
    save(lastLoginTypeKey, std::to_string(static_cast<int>(type)));
}

std::vector<std::string> LoginManager::getLoginHistoryAccount() const {
    // The comma is the separator, so a name must be free of commas to come back whole.
    auto names = StringUtil::split(Store::get().getString(historyKey), ",");
    engine::logLine("account size: %lu", names.size());
    return names;
}

void LoginManager::saveLastLoginAccount(const std::string& name) {
    auto names = getLoginHistoryAccount();
    // Taking the name out before it is appended moves a returning player to the end instead of
    // listing them twice: "a,b,c" with "b" becomes "a,c,b". The same pass drops the empty name
    // that stands for a history not yet written.
    std::erase_if(names, [&](const std::string& other) { return other.empty() || other == name; });
    names.push_back(name);
    // With 12 names and a limit of 11 the first one goes. The size check must come first, because
    // end() - maxHistory would otherwise point before the beginning.
    if (names.size() > maxHistory) names.erase(names.begin(), names.end() - maxHistory);

    const auto history = fmt::to_string(fmt::join(names, ","));
    // The joined text is empty only when an empty name was added to an empty list; the store is
    // then left alone.
    if (!history.empty()) save(historyKey, history);
}
