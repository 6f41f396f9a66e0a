/*
 * Fills a shelf with cards, each built anew from the current player data whenever the table asks
 * for its cell. The action buttons open the login calendar, order the gift, request the task list
 * or pass the lottery on to the lobby. Orders and task requests are answered later, in
 * `didGetHttpData`: a task list opens its own layer, and a successful payment reloads the cards.
 * No card keeps state of its own, so a reload is enough to bring them up to date.
 */
#include "activity/centre/ActivityLayer.h"

#include "activity/centre/ActivityState.h"
#include "activity/centre/DailyTasksLayer.h"
#include "activity/centre/LoginReward.h"
#include "common/CommonGlobal.h"
#include "http/HttpUtils.h"
#include "lobby/FishLobbyScene.h"
#include "lobby/LobbyTags.h"
#include "ui/Subscription.h"
#include "ui/waiting/HttpLoadingLayer.h"

namespace {

// The values are the cell indices, from left to right. The lottery has to stay last, because
// `numberOfCells` drops it by returning its index as the count.
enum CardIndex { loginRewardCard, newPlayerGiftCard, taskListCard, lotteryCard };

// A place is 28 wider and 90 higher than its card, which leaves room for what reaches over the
// card's edge, such as the action button at height 0 and the lottery's badge.
constexpr Size placeSize{258, 470};
constexpr Size cardSize{230, 380};
constexpr float middle = cardSize.width / 2;
constexpr int newPlayerGiftGoods = 2;
constexpr int spentOpacity = 125;

bool isGiftBought() {
    // A number that the server's list lacks reads as 0, so the gift then counts as not yet bought.
    return activity::state(GameActivityInfo::newPlayerGift, 0) != 0;
}

void addHeading(Node* card, std::string_view picture, Vec2 glowAt = cardSize.centre()) {
    card->add(ui::turningGlow(), {.at = glowAt});
    card->add(Sprite::create(picture), {.at = {middle, 323}});
}

// The button stands on the card's lower edge and takes its size from a different picture than the
// one it is drawn with.
Button* addActionButton(Node* card, std::string_view captionPicture, ControlHandler onClick) {
    auto* button = ui::button("btn_lingqu_lv.png", captionPicture, std::move(onClick));
    button->setContentSize(pictureSize("anniu_normal.png"));
    return card->add(button, {.at = {middle, 0}});
}

// Two results have to be good before the list opens: that of the request, which fails with a fixed
// text, and that of the task record, which brings its own message. `DailyTasksLayer` reads the
// same record when it is created, so it must be filled by then.
void showTasks(const BaseHttpObject& reply) {
    const GameTaskList* tasks = CommonGlobal::getInstance()->getGameTaskListInfo();
    if (reply.ret != BaseHttpObject::success) {
        ui::showMessage(text("request_task_failed"));
    } else if (tasks->ret != BaseHttpObject::success) {
        ui::showMessage(tasks->msg);
    } else {
        ui::openModal(DailyTasksLayer::create(), lobby::dailyTasks);
    }
}

}  // namespace

ActivityLayer::ActivityLayer() : ShelfPage(placeSize) {}

bool ActivityLayer::init() {
    addFrame("huodong_biaoti.png");
    cards_ = addShelf(15);
    // The shelf is made before the subscription, since `didGetHttpData` uses `cards_` without a
    // check.
    ui::listenForReplies(this, &ActivityLayer::didGetHttpData);
    return true;
}

int ActivityLayer::numberOfCells(TableView* /*table*/) {
    // Gives 4 cards with the lottery and 3 without it.
    return CommonGlobal::getInstance()->getGameVersionInfo().offersExchanges() ? lotteryCard + 1 : lotteryCard;
}

TableViewCell* ActivityLayer::tableCellAtIndex(TableView* table, int index) {
    auto* cell = table->reuseCell();
    // A reused cell still holds the card it showed before, perhaps for another index, so it is
    // emptied first.
    cell->removeAllChildren();
    auto* card = cell->add(ScrollViewButton::create("bg_huodong_01.png", cardSize), {.at = placeSize.centre()});
    card->setZoomOnTouch(false);
    switch (static_cast<CardIndex>(index)) {
        case loginRewardCard: addLoginRewardContent(card); break;
        case newPlayerGiftCard: addNewPlayerGiftContent(card); break;
        case taskListCard: addTaskListContent(card); break;
        case lotteryCard: addTrunTableContent(card); break;
    }
    return cell;
}

void ActivityLayer::addLoginRewardContent(Button* card) {
    // The channel is a string, so it is compared with "3" and not with a number. It changes only
    // the picture of the prize.
    const bool showsChest = CommonGlobal::getInstance()->getBaseGameInfo().channel == "3";
    addHeading(card, "bg_huodong_02.png");
    card->add(Sprite::create(showsChest ? "baoxiang.png" : "jiangjuan_01.png"),
              {.at = {middle, 170}, .anchor = Anchor::bottom});
    card->add(Sprite::create("ico_yubi_01.png"), {.at = {middle, 210}, .anchor = Anchor::top});
    card->add(Sprite::create("bg_huodong_03.png"), {.at = {middle, 76}});
    addActionButton(card, "btn_lingqu.png", {this, &ActivityLayer::Receive_CallBack});
}

void ActivityLayer::addNewPlayerGiftContent(Button* card) {
    // The glow and the purse share this point, so that the light turns behind the purse and not at
    // the card's centre.
    constexpr Vec2 purse{90, 222};
    addHeading(card, "bg_huodong_10.png", purse);
    card->add(Sprite::create("ico_yubi_02.png"), {.at = purse});
    card->add(Sprite::create("bg_huodong_05.png"), {.at = {172, 218}, .anchor = Anchor::bottom});
    card->add(Sprite::create("ico_yubi_01.png"), {.at = {67, 133}, .scale = 0.5});
    card->add(Sprite::create("bg_huodong_06.png"), {.at = {158, 133}});
    card->add(Sprite::create("bg_huodong_07.png"), {.at = {77, 84}});
    card->add(Sprite::create("bg_huodong_08.png"), {.at = {172, 84}});
    card->add(Sprite::create("bg_huodong_09.png"), {.at = {middle, 48}});

    const bool bought = isGiftBought();
    Button* buy = addActionButton(card, bought ? "btn_yilingqu.png" : "btn_10_yuan.png",
                                  {this, &ActivityLayer::BtnMoney_CallBack});
    // A bought gift keeps its card, but the button is disabled and greyed, and the card's
    // background is drawn at 125 of 255. `BtnMoney_CallBack` does not check for a purchase itself,
    // so the disabled button is what stops a second order from here.
    if (!bought) return;
    buy->setEnabled(false);
    buy->background()->setColour({130, 140, 150});
    buy->title()->setOpacity(spentOpacity);
    card->background()->setOpacity(spentOpacity);
}

void ActivityLayer::addTaskListContent(Button* card) {
    addHeading(card, "bg_renwu_00.png");
    card->add(Sprite::create("rw_wugui.png"), {.at = {middle, 210}});
    card->add(Sprite::create("ico_yubi_01.png"), {.at = {middle, 210}, .anchor = Anchor::top});
    card->add(Sprite::create("bg_hd_00.png"), {.at = {middle, 76}});
    addActionButton(card, "chakan.png", {this, &ActivityLayer::DailyTasks_CallBack});
}

void ActivityLayer::addTrunTableContent(Button* card) {
    addHeading(card, "bg_huodong_15.png");
    card->add(Sprite::create("bg_huodong_16.png"), {.at = card->centre()});
    card->add(Sprite::create("new.png"), {.at = {-10, cardSize.height + 10}, .anchor = Anchor::topLeft});
    addActionButton(card, "btn_6_choujiang.png", {this, &ActivityLayer::TurnTable_CallBack});
}

void ActivityLayer::Receive_CallBack() {
    loginReward_ = ui::openModal(LoginReward::create());
}

void ActivityLayer::closeLoginReward() {
    // Empty until the first card has been used, and again once the calendar is gone.
    if (loginReward_) loginReward_->close();
}

void ActivityLayer::BtnMoney_CallBack() {
    const auto gifts = CommonGlobal::getInstance()->getGameGoodsInfo().getGoodsByType(newPlayerGiftGoods);
    // Returns before the wait begins, so that nothing waits for an order that is never sent. Of
    // several gifts the first is ordered.
    if (gifts.empty()) return;
    ui::waitForReplies(this, {HttpCommondCode::PaymentEnded});
    HttpUtils::sharedHttpUtils()->RequestMallPayOrder(gifts.front().num, HttpUtils::newPlayerGiftOrder);
}

void ActivityLayer::DailyTasks_CallBack() {
    // The reply comes back through `didGetHttpData`, which hands it to `showTasks`.
    ui::waitForReplies(this, {HttpCommondCode::TaskList});
    HttpUtils::sharedHttpUtils()->qryGameTaskList();
}

void ActivityLayer::TurnTable_CallBack() {
    // The lobby is looked up among the parents, so the button does nothing when this layer stands
    // in another scene.
    if (auto* lobby = ancestor<FishLobbyScene>()) lobby->requestLottery();
}

void ActivityLayer::didGetHttpData(const BaseHttpObject& reply) {
    // A task reply is passed on even when it failed, because `showTasks` tells the player why. A
    // failed payment changes nothing on the cards, so only a successful one reloads them, and the
    // gift card then asks `isGiftBought` again.
    if (reply.code == HttpCommondCode::TaskList) showTasks(reply);
    if (reply.code == HttpCommondCode::PayResult && reply.ret == BaseHttpObject::success) cards_->reloadData();
}
