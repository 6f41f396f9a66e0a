/*
 * Lays out seven day tiles and an invitation in two rows, and carries a claim from the tap to the
 * server's reply. A tap remembers its tile in `claiming_`, disables it and sends the request. The
 * reply clears `claiming_` and draws the tile again from the shared activity state, which is also
 * where the tiles got their first look.
 */
#include "activity/centre/LoginReward.h"

#include "Utils/bridge/BridgeUtils.h"
#include "activity/centre/ActivityState.h"
#include "activity/centre/DayTile.h"
#include "common/CommonGlobal.h"
#include "http/HttpUtils.h"
#include "ui/Subscription.h"
#include "ui/waiting/HttpLoadingLayer.h"

namespace {

/// Four tiles to a row.
Vec2 tilePosition(int index) {
    // Index 5 is row 1, column 1, and so stands at (245, 102).
    const int row = index / 4, column = index % 4;
    return {95 + 150 * column, 250 - 148 * row};
}

// The server's numbers are cast straight to `DayTile::State`, so the build stops if the two values
// for a claimed day drift apart.
static_assert(static_cast<int>(DayTile::State::claimed) == GameActivityInfo::claimedDay);

bool isVip() {
    return CommonGlobal::getInstance()->getLoginProt().vip_level >= 1;
}

}  // namespace

bool LoginReward::init() {
    // Without a calendar `init` fails before anything is built or subscribed.
    if (CommonGlobal::getInstance()->getNewGameActivity().login.empty()) return false;

    add(ui::bubblingBackdrop());
    auto* panel = add(ui::dialogPanel({640, 400}));
    ui::addTitle(panel, "dengluyouli_biaoti.png");
    ui::addCloseButton(panel, {this, &LoginReward::Close_CallBack});
    addDays(panel);
    addInvitation(panel);
    ui::listenForReplies(this, &LoginReward::didGetHttpData);
    return true;
}

void LoginReward::addDays(Node* panel) {
    const std::vector<Login>& calendar = CommonGlobal::getInstance()->getNewGameActivity().login;
    for (int day = 0; day < DayTile::days; ++day) {
        // The server's calendar may have fewer than seven days. With five, the tiles 5 and 6 get
        // no prize and state 0, whatever the activity list says about them.
        const Reward* prize = day < std::ssize(calendar) ? &calendar[day].reward : nullptr;
        const int state = prize ? activity::state(GameActivityInfo::loginCalendar, day) : 0;
        auto* tile = panel->add(make<DayTile>(day, prize), {.at = tilePosition(day)});
        tile->show(static_cast<DayTile::State>(state));
        tile->onClick([this, tile] { RecvBtn_CallBack(tile); });
    }
}

void LoginReward::addInvitation(Node* panel) {
    // The days take the places 0 to 6, so the invitation gets place 7, the last in the second row.
    auto* tile = panel->add(ui::panel(DayTile::picture, DayTile::size), {.at = tilePosition(DayTile::days)});
    tile->add(ui::paragraph(text(isVip() ? "text_join_vip" : "text_join_us"), {.size = 18, .width = 120}, 66),
              {.at = {70, 96}});
    tile->add(ui::button("btn_lingqu_lv.png", "btn_jikejiaru.png", {this, &LoginReward::onButtonJoinUsClicked}),
              {.at = {70, 10}, .anchor = Anchor::bottom});
}

void LoginReward::RecvBtn_CallBack(DayTile* tile) {
    claiming_ = tile;
    // Keeps the same day from being claimed again while the request is under way; `show` decides
    // afterwards whether it can be pressed.
    tile->setEnabled(false);
    ui::waitForReplies(this, {HttpCommondCode::LoginReward});
    HttpUtils::sharedHttpUtils()->RequestLoginReward(CommonGlobal::getInstance()->getLoginProt().player_id,
                                                     tile->day());
}

void LoginReward::onButtonJoinUsClicked() {
    BridgeUtils::getInstance()->showWebView(setting(isVip() ? "vip_group_url" : "player_group_url"));
}

void LoginReward::didGetHttpData(const BaseHttpObject& reply) {
    // Replies of other kinds arrive here too, and so may a reward reply when no tile is waiting.
    if (!reply.as<requestReward>() || !claiming_) return;

    // The web operation has recorded a granted claim, for a calendar opened later too.
    DayTile* tile = std::exchange(claiming_, nullptr);
    // The state is read again and not assumed to be claimed, so a day whose number is still 1
    // after a refusal can be pressed once more.
    tile->show(static_cast<DayTile::State>(activity::state(GameActivityInfo::loginCalendar, tile->day())));
}
