// The player's mailbox as it was last loaded, with the edits made since. The global state keeps it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Json;

struct SystemEmail {
    void setJsonValue(const Json& json);

    int id = 0;
    int player_id = 0;
    std::string title;
    std::string content;
    /// Milliseconds on the server's clock.
    std::int64_t end_time = 0;
    std::int64_t create_time = 0;
};

/// A mail with something attached.
struct AwardEmail : SystemEmail {
    void setJsonValue(const Json& json);
    bool isClaimed() const { return status != 0; }

    /// What follows the first "=" is for the player.
    std::string award;
    int status = 0;
};

struct Mail {
    /// The server's numbers for the two types of mail.
    static constexpr int awardType = 1, systemType = 2;

    /// Replaces both lists.
    void setJsonValue(const Json& json);

    /// Puts claimed reward mails before unclaimed ones, and otherwise keeps their order.
    void setMailOrder();
    /// Also restores the mail order.
    void markAwardIsGetByIndex(int index);
    void deleteEmailByIndex(int type, int index);

    int ret = 0;
    std::int64_t sys_time = 0;
    std::vector<AwardEmail> award_email;
    std::vector<SystemEmail> sys_email;
};
