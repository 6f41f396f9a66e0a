// Polls the web server for notices, remembers between runs when each was last shown, and starts the bar that scrolls
// them. One lives from its first use until the next login begins.
#pragma once

#include "Utils/Json.h"
#include "engine/core/Ref.h"
#include "http/records/Message.h"

class CommonScene;
class CRollNoticeLayer;

class CMsgManage {
public:
    static CMsgManage* getInstance();
    static void destroyInstance();
    static Message* getNoticeMessage() { return &getInstance()->record_; }

    /// Set by every login, and cleared by the lobby that follows it.
    void setFirstLoginLobbyStatus(bool first) { firstLobby_ = first; }
    /// The first lobby after a login asks for what is new since the last run; later ones show what is already here.
    void startInLobby(CommonScene* lobby);
    /// Shows the notices that are due, or else polls every minute, on that scene or on the running one.
    void startNotice(CommonScene* scene = nullptr);

    void timerOfgetMessage() const;
    /// The timer runs on the scene of the last `startNotice`, and ends with it.
    void startMessageTimer(float interval);
    void stopMessageTimer();

    /// Takes in the reply to a poll: holds back the system notices that were shown lately, saves, and shows the rest.
    void saveMsgDataToFile(Json reply);
    /// Without the messages for this player, which are shown once.
    void saveMsgDataToFile();
    /// A file that is absent or corrupt counts as empty.
    void loadMsgDataFromFile();
    static bool makeDir(std::string_view path);

private:
    std::vector<Msg> dueNotices() const;

    Message record_;
    Json lastReply_;
    Json saved_;
    bool firstLobby_ = false;
    engine::Weak<CommonScene> scene_;
    engine::Weak<CRollNoticeLayer> bar_;
};
