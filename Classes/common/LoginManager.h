// What the device remembers of the player's logins between runs. Every setter writes through to the store.
// One lives as long as the process.
#pragma once

#include <string>
#include <vector>

enum class ThirdPartLoginType { tencent = 1, sina = 2 };

/// A store-channel login counts as a guest's, and a registration as an account's.
enum class SwitchAccountType { none = 0, guest = 3, account = 4 };

class LoginManager {
public:
    static constexpr std::size_t maxHistory = 11;
    /// Reserved in the store. A guest is known by the device code, so no token is kept under it.
    static constexpr const char* visitorTokenKey = "VISITOR_TOKEN_KEY";

    static LoginManager* getInstance();
    /// Forgets what is not stored.
    bool init();

    bool isAutoLogin() const;
    void setAutoLogin(bool automatic);
    bool isRememberPassword() const;
    void setRememberPassword(bool remember);

    /// Those of the last request, whether or not it succeeded. The password is its digest.
    std::string getUserName() const;
    void setUserName(const std::string& name);
    std::string getPassword() const;
    void setPassword(const std::string& digest);

    std::string getVisitorId() const;
    void setVisitorId(const std::string& id);
    std::string getAccessToken(ThirdPartLoginType type) const;
    void setAccessToken(ThirdPartLoginType type, const std::string& token);
    std::string getThirdPartNickname(ThirdPartLoginType type) const;
    void setThirdPartNickname(ThirdPartLoginType type, const std::string& nickname);

    SwitchAccountType getLastLoginType() const;
    void setLastLoginType(SwitchAccountType type);

    /// Oldest first. Before the first login it is one empty name.
    std::vector<std::string> getLoginHistoryAccount() const;
    /// Makes the name the newest of the history, which drops its oldest when it is full.
    void saveLastLoginAccount(const std::string& name);

    /// Not stored.
    bool isExitLogin() const { return exitLogin_; }
    void setExitLogin(bool exitLogin) { exitLogin_ = exitLogin; }

private:
    bool exitLogin_ = false;
};
