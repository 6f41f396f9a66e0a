#include "lobby/notices/CMsgManage.h"

#include <algorithm>

#include "Utils/Formatting.h"
#include "engine/io/Files.h"
#include "http/HttpUtils.h"
#include "lobby/notices/CRollNoticeLayer.h"
#include "ui/CommonScene.h"

namespace {

constexpr const char* pollTimer = "timerOfgetMessage";
constexpr float pollSeconds = 60;
constexpr int barZ = 5;

std::string savedFile() {
    return Files::get().writablePath() + "msg/saved_msg.json";
}

/// The time at which the notice was last let through, if that is no more than its "step" ago; otherwise now.
std::int64_t letThroughAt(const Json& notice, const Json& savedNotices, std::int64_t now) {
    const auto& known = savedNotices.elements();
    const auto before = std::find_if(known.begin(), known.end(),
                                     [&](const Json& saved) { return saved["id"].asInt() == notice["id"].asInt(); });
    if (before == known.end() || !before->has("end_time")) return now;

    const std::int64_t shown = (*before)["end_time"].asInt64();
    std::int64_t heldUntil = 0;
    const bool heldForGood = __builtin_add_overflow(shown, std::int64_t{notice["step"].asInt()} * 1000, &heldUntil);
    return heldForGood || now <= heldUntil ? shown : now;
}

/// Turns the "end_time" of each system notice into the time at which it was last let through to the bar.
void stampNotices(Json& reply, const Json& saved) {
    Json lists = reply["msgs"];
    Json systemNotices = lists["sys_msgs"];
    if (!systemNotices.isArray()) return;

    std::vector<Json> notices = systemNotices.elements();
    for (Json& notice : notices) {
        if (!notice.has("end_time")) continue;
        logLine("End_time######%s", easy_datetimeStr(notice["end_time"].asInt64() / 1000));
        notice.set("end_time", Json{letThroughAt(notice, saved["msgs"]["sys_msgs"], reply["sys_time"].asInt64())});
    }
    systemNotices.setElements(std::move(notices));
    lists.set("sys_msgs", std::move(systemNotices));
    reply.set("msgs", std::move(lists));
}

}  // namespace

CMsgManage* CMsgManage::getInstance() {
    static CMsgManage instance;
    return &instance;
}

void CMsgManage::destroyInstance() {
    *getInstance() = {};
}

void CMsgManage::startInLobby(CommonScene* lobby) {
    if (!std::exchange(firstLobby_, false)) return startNotice(lobby);
    loadMsgDataFromFile();
    HttpUtils::sharedHttpUtils()->getGameMessage(std::max<std::int64_t>(0, record_.sys_time));
}

void CMsgManage::startNotice(CommonScene* scene) {
    scene_ = scene ? scene : CommonScene::running();
    std::vector<Msg> notices = dueNotices();
    if (notices.empty()) return startMessageTimer(pollSeconds);

    Scene* host = scene_ ? scene_.get() : Stage::get().runningScene();
    if (!host) return;
    // A reply that was on its way while the scene changed finds the new scene's bar already rolling.
    if (bar_ && bar_->parent() == host) bar_->removeFromParent();
    bar_ = host->add(CRollNoticeLayer::create(std::move(notices), [this] { timerOfgetMessage(); }), {.z = barZ});
}

std::vector<Msg> CMsgManage::dueNotices() const {
    std::vector<Msg> due = record_.sys_msgs;
    std::erase_if(due, [this](const Msg& notice) { return notice.end_time < record_.sys_time; });
    due.insert(due.end(), record_.player_msgs.begin(), record_.player_msgs.end());
    return due;
}

void CMsgManage::timerOfgetMessage() const {
    HttpUtils::sharedHttpUtils()->getGameMessage(record_.sys_time);
}

void CMsgManage::startMessageTimer(float interval) {
    const auto poll = [this] { timerOfgetMessage(); };
    if (scene_) scene_->schedule(pollTimer, poll, interval);
}

void CMsgManage::stopMessageTimer() {
    if (scene_) scene_->unschedule(pollTimer);
}

void CMsgManage::saveMsgDataToFile(Json reply) {
    loadMsgDataFromFile();
    stampNotices(reply, saved_);
    lastReply_ = std::move(reply);

    // A reply that leaves a list out has nothing for it.
    record_.player_msgs.clear();
    record_.sys_msgs.clear();
    record_.setJsonValue(lastReply_);

    saveMsgDataToFile();
    // A scene that is about to be replaced would take the notices and the timer away with it.
    startNotice(dynamic_cast<CommonScene*>(Stage::get().nextScene()));
}

void CMsgManage::saveMsgDataToFile() {
    if (lastReply_.isNull()) return;
    if (Json lists = lastReply_["msgs"]; lists.has("player_msgs")) {
        lists.remove("player_msgs");
        lastReply_.set("msgs", std::move(lists));
    }
    Files::get().write(savedFile(), lastReply_.dump());
}

void CMsgManage::loadMsgDataFromFile() {
    const auto bytes = Files::get().read(savedFile());
    if (bytes) logLine("%s", *bytes);
    saved_ = Json::parse(bytes.value_or("")).value_or(Json{});
    record_.setJsonValue(saved_);
}

bool CMsgManage::makeDir(std::string_view path) {
    return Files::get().makeDirectory(path);
}
