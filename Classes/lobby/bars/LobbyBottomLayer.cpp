/*
 * Builds the bar from left to right: the player, the two counters, then the buttons. Each part is
 * placed by the edges of what stands before it, so the order in `init` matters. Clicks open a
 * window directly, except those for the gift exchange and the lottery, which go through a request
 * of the lobby.
 */
#include "lobby/bars/LobbyBottomLayer.h"

#include "activity/centre/ActivityLayer.h"
#include "activity/ranks/Rank.h"
#include "common/CommonGlobal.h"
#include "http/HttpUtils.h"
#include "lobby/FishLobbyScene.h"
#include "lobby/bars/BarParts.h"
#include "lobby/bars/CounterBox.h"
#include "lobby/rooms/CLobbyTicketLayer.h"
#include "shop/mall/MallLayer.h"
#include "ui/waiting/HttpLoadingLayer.h"

namespace {

const LoginProt& player() {
    return CommonGlobal::getInstance()->getLoginProt();
}

/// The left edge of the counters, which divide the player's part of the bar from the buttons.
float countersLeft(const Node* bar) {
    return 0.3F * bar->width();
}

}  // namespace

bool LobbyBottomLayer::init() {
    // `addButtons` measures from `gold_`, and `updateGoldData` writes to labels made by the first
    // two steps, so neither can move up.
    auto* bar = lobby::addBottomBar(this, 0.95F * width());
    addPlayer(bar);
    addCounters(bar);
    addButtons(bar);
    updateGoldData();
    logLine("coins %s", gold_->text());
    return true;
}

void LobbyBottomLayer::addPlayer(Node* bar) {
    auto* frame = bar->add(Sprite::create("touxiang_kuang.png"), {.at = {26, 9}, .anchor = Anchor::bottomLeft});
    frame->add(Sprite::create(ui::avatarPicture(player().pic_id)), {.at = frame->centre(), .scale = 0.8});

    const float left = frame->boundingBox().right() + 8;
    // Returns the node with its own type, so the callers can go on to measure it, shrink it or
    // keep it in a field.
    const auto line = [bar](auto* node, float x, float y) {
        return bar->add(node, {.at = {x, y}, .anchor = Anchor::left});
    };
    auto* levelBadge = line(Sprite::create("dengji_lv.png"), left, 66);
    level_ = line(ui::bitmapLabel("fonts/dengji.fnt", ""), levelBadge->boundingBox().right() + 3, 66);
    // The level is held to a width of 32 and the VIP badge starts 36 from its left edge, so a long
    // number cannot run into the badge.
    level_->shrinkToFit(32);
    vipBadge_ = line(Sprite::create("icon_vip.png"), level_->x() + 36, 66);
    vipLevel_ = vipBadge_->add(ui::bitmapLabel("fonts/lab_shu.fnt", ""), {.at = {43, 9}});

    // What is left for the name and the ID before the counters, less a gap of 28. On a bar 1000
    // wide the counters start at 300; with `left` at 110 the room is 162.
    const float room = countersLeft(bar) - 28 - left;
    ui::fitToFrame(line(ui::label(player().nick_name, 18), left, 42), {room, 0});
    line(ui::bitmapLabel("fonts/yingwen.fnt", formatted("ID: %ld", player().player_id)), left, 18)->shrinkToFit(room);
}

void LobbyBottomLayer::addCounters(Node* bar) {
    // Both boxes hang from their top edge and are 34 high: gold covers 48 to 82 and tickets 6 to
    // 40, which leaves 8 between them.
    gold_ = bar->add(CounterBox::create(CounterBox::Currency::gold, CounterBox::wide),
                     {.at = {countersLeft(bar), 82}, .anchor = Anchor::topLeft});
    gold_->onClick({this, &LobbyBottomLayer::MallBtn_CallBack});
    tickets_ = bar->add(CounterBox::create(CounterBox::Currency::tickets, CounterBox::wide),
                        {.at = {countersLeft(bar), 40}, .anchor = Anchor::topLeft});
    tickets_->onClick({this, &LobbyBottomLayer::onButtonTickerClicked});
}

void LobbyBottomLayer::addButtons(Node* bar) {
    std::vector row{ui::button("shop.png", {this, &LobbyBottomLayer::MallBtn_CallBack}),
                    ui::button("activity.png", {this, &LobbyBottomLayer::Activity_CallBack})};
    if (CommonGlobal::getInstance()->getGameVersionInfo().offersExchanges()) {
        row.push_back(ui::button("telmoney.png", {this, &LobbyBottomLayer::GiftExchange_CallBack}));
        row.push_back(ui::button("choujiang.png", {this, &LobbyBottomLayer::onButtonWinningClicked}));
        row.push_back(ui::button("paihang.png", {this, &LobbyBottomLayer::onButtonRankClicked}));
    }

    // Five places share what the counters leave of the bar.
    const float left = gold_->boundingBox().right() + 14;
    // The divisor stays five even when only two buttons are shown, so the shop and the activities
    // keep their places. On a bar 1200 wide with `left` at 476, the step is 140 and the first
    // centres are at 546 and 686.
    const float step = (bar->width() - 24 - left) / 5;
    float x = left + step / 2;
    for (ZuGameButton* button : row) {
        bar->add(button, {.at = {x, 5}, .anchor = Anchor::bottom});
        x += step;
    }
}

// The lobby calls this after each web reply, so it only changes texts and visibility and adds no
// nodes.
void LobbyBottomLayer::updateGoldData() {
    gold_->refresh();
    tickets_->refresh();
    level_->setText(std::to_string(player().level));
    vipLevel_->setText(std::to_string(player().vip_level));
    vipBadge_->setVisible(player().vip_level > 0);
}

void LobbyBottomLayer::MallBtn_CallBack() {
    MallLayer::open();
}

void LobbyBottomLayer::onButtonTickerClicked() {
    lobby_->open(CLobbyTicketLayer::create(), {.z = ui::z::page});
}

void LobbyBottomLayer::Activity_CallBack() {
    lobby_->open(ActivityLayer::create(), lobby::activityCentre);
}

void LobbyBottomLayer::GiftExchange_CallBack() {
    lobby_->requestGiftExchange();
}

// The board itself is opened by `FishLobbyScene::onLotteryData`, once the wins and the free draws
// have loaded.
void LobbyBottomLayer::onButtonWinningClicked() {
    lobby_->requestLottery();
}

void LobbyBottomLayer::onButtonRankClicked() {
    lobby_->open(Rank::create(), {.z = ui::z::page});
}
