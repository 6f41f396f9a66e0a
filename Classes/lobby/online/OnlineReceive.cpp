/*
 * Lays out a row of reward boxes around the tier that was current when the window opened, and has
 * that tier's reward claimed over HTTP. init builds the row and then checks every few seconds
 * whether the reward has come due, which brings up its claim button. A press locks the button and
 * sends the request; the reply marks the box as claimed, or unlocks the button and shows the
 * server's message. On closing, the owner is told to move on to whichever reward is next by then.
 */
#include "lobby/online/OnlineReceive.h"

#include <algorithm>

#include "common/CommonGlobal.h"
#include "http/HttpUtils.h"
#include "lobby/online/LobbyOnlineRewardLayer.h"
#include "ui/Subscription.h"
#include "ui/waiting/HttpLoadingLayer.h"

namespace {

constexpr int mostBoxes = 5;
constexpr float boxSide = 110;
constexpr float boxPitch = 125;
constexpr float dueCheckSeconds = 5;
constexpr int refusalZ = 1003;

}  // namespace

/// One reward, and under it what it pays, its claim button or its claimed mark.
class OnlineReceive::RewardBox : public Node {
public:
    enum class State { waiting, due, claimed };

    RewardBox(std::int64_t gold, ControlHandler onClaim) {
        auto* box = add(ui::panel("bg_10.png", {boxSide, boxSide}));
        box->add(ui::turningGlow(), {.at = box->centre(), .scale = 0.65F});
        box->add(Sprite::create("ico_gold_yubi.png"), {.at = box->centre()});
        box->add(ui::bitmapLabel("fonts/lab_ziti_jinti.fnt", std::to_string(gold)), {.at = {boxSide / 2, 22}})
            ->shrinkToFit(boxSide - 14);

        // The three nodes share this one place below the box, so show has to be called before the
        // box is seen, to leave one of them visible.
        const Placement below{.at = {0, -boxSide / 2 - 35}};
        promise_ = add(ui::bitmapLabel("fonts/lab_ziti_huangse.fnt", std::to_string(gold) + text("fish_coin")), below);
        promise_->shrinkToFit(boxSide);
        claim_ = add(ui::button("btn_lingqu_lv.png", "btn_lingqu.png", std::move(onClaim)), below);
        claim_->setContentSize({boxSide, claim_->height()});
        mark_ = add(Sprite::create("btn_yilingqu.png"), below);
    }

    void show(State state) {
        promise_->setVisible(state == State::waiting);
        claim_->setVisible(state == State::due);
        mark_->setVisible(state == State::claimed);
    }
    void allowClaim(bool allowed) { claim_->setEnabled(allowed); }

private:
    Label* promise_;
    Button* claim_;
    Sprite* mark_;
};

OnlineReceive::OnlineReceive(LobbyOnlineRewardLayer* owner) : owner_(owner) {}

bool OnlineReceive::init() {
    add(ui::bubblingBackdrop());
    auto* panel = add(ui::dialogPanel({660, 280}));
    ui::addTitle(panel, "lab_lingqu.png");
    ui::addCloseButton(panel, {this, &OnlineReceive::Close_CallBack});
    // Without a tier the window stays empty but can be closed. No check, listener or claim button
    // is set up then, which is why the methods below use tier_ and tierBox_ untested.
    if (!tier_) return true;

    addBoxes(panel);
    // A first check at once, so that a reward already due does not wait five seconds for its
    // button.
    update(0);
    schedule(&OnlineReceive::update, dueCheckSeconds);
    ui::listenForReplies(this, &OnlineReceive::didGetHttpData);
    return true;
}

void OnlineReceive::addBoxes(Node* panel) {
    const auto& rewards = CommonGlobal::getInstance()->getOnlineRewardInfo().stages;
    // With 8 rewards and the tier at index 6, count is 5 and first is 2, so boxes 2 to 6 appear.
    // With the tier at index 1, first would be -3 and is raised to 0. Either way the tier's own
    // box is in the row.
    const int count = std::min(mostBoxes, static_cast<int>(rewards.size()));
    // Of a longer table, the five that end with the reward in question.
    const int first = std::max(0, tier_->index + 1 - count);

    // The centre of the first box, chosen so that the row is centred. Five boxes in a panel 660
    // wide start at (660 - 500) / 2 = 80 and end at 580.
    float x = (panel->width() - boxPitch * static_cast<float>(count - 1)) / 2;
    for (int i = first; i < first + count; ++i, x += boxPitch) {
        auto* box = make<RewardBox>(rewards[i].coin, ControlHandler{this, &OnlineReceive::RecvBtn_CallBack});
        panel->add(box, {.at = {x, panel->height() - 82 - boxSide / 2}});
        box->show(i < tier_->index ? RewardBox::State::claimed : RewardBox::State::waiting);
        if (i == tier_->index) tierBox_ = box;
    }
}

void OnlineReceive::update(float) {
    if (tier_->isDue()) tierBox_->show(RewardBox::State::due);
}

void OnlineReceive::RecvBtn_CallBack() {
    tierBox_->allowClaim(false);
    ui::waitForReplies(this, {HttpCommondCode::OnlineReward});
    HttpUtils::sharedHttpUtils()->RequestOnlineReward(CommonGlobal::getInstance()->getLoginProt().player_id,
                                                      tier_->index);
}

void OnlineReceive::didGetHttpData(const BaseHttpObject& reply) {
    const auto* claim = reply.as<onLineRewardRecved>();
    // Replies to other requests arrive here too and are passed over.
    if (!claim) return;

    tierBox_->allowClaim(true);
    if (claim->ret == BaseHttpObject::success) {
        // tier_ still counts as due after the claim, so another check would turn the claimed box
        // back into one with a button.
        unschedule(&OnlineReceive::update);
        tierBox_->show(RewardBox::State::claimed);
    } else {
        ui::showMessage(claim->msg, {.z = refusalZ});
    }
}

void OnlineReceive::Close_CallBack() {
    // The owner is held weakly and may be gone before this window. Its update also lets the online
    // time run again.
    if (owner_) owner_->updateLayer();
    close();
}
