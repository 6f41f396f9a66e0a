/*
 * Runs the rank window: two boards behind side tabs, filled from the server. Choosing a tab, as
 * init does for the first one, requests that board's list and shows the board without waiting. The
 * reply comes later through didGetHttpData, which passes over other replies and failures and hands
 * the data to both boards.
 */
#include "activity/ranks/Rank.h"

#include "activity/ranks/RankBoard.h"
#include "http/HttpUtils.h"
#include "ui/Subscription.h"
#include "ui/waiting/HttpLoadingLayer.h"
#include "ui/widgets/SideTabs.h"

bool Rank::init() {
    add(ui::bubblingBackdrop());
    auto* panel = add(ui::dialogPanel({710, 570}));
    ui::addTitle(panel, "paihangbang_biaoti.png", 15);
    ui::addCloseButton(panel, {this, &Rank::Close_CallBack});
    tabs_ = panel->add(SideTabs::create({"财富榜", "等级榜"}, [this](int tab) { onButtonTickerClicked(tab); }),
                       {.at = {12, 500}});
    // The order must match the tab titles, since the tab number picks both the board and the
    // switcher's page.
    boards_ = {WealthLayer::create(), LevelLayer::create()};
    switcher_ = add(SwitchLayer::create({boards_.begin(), boards_.end()}));

    ui::listenForReplies(this, &Rank::didGetHttpData);
    onButtonTickerClicked(0);
    return true;
}

void Rank::onButtonTickerClicked(int tab) {
    constexpr int fadedTitle = 125;
    ui::waitForReplies(this, {HttpCommondCode::RankList});
    HttpUtils::sharedHttpUtils()->getRankList(boards_[tab]->type());
    switcher_->switchTo(tab);
    tabs_->light(tab, fadedTitle);
}

void Rank::didGetHttpData(const BaseHttpObject& reply) {
    if (reply.code != HttpCommondCode::RankList) return;
    const auto* ranks = reply.as<AllRankListObject>();
    if (!ranks || reply.ret != BaseHttpObject::success) {
        logLine("getRank Failed");
        return;
    }
    logLine("getRank Successed");
    refreshLists(ranks->boards);
}

void Rank::refreshLists(const RankListObject& data) {
    // A board takes only the list of its own type, so a reply that arrives after a change of tab
    // still reaches the right one.
    for (ServerRankBoard* board : boards_) board->reloadTable(data);
}
