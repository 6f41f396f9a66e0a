/*
 * Lays out four buttons that lead to other dialogs. Three of them open their dialog at once. The
 * recharge history first needs data: the button sends a request, and the dialog opens from
 * `didGetHttpData` when a successful reply comes in.
 */
#include "activity/help/CHelpLayer.h"

#include "activity/help/CFeedBackLayer.h"
#include "activity/help/CRechargeOrderLayer.h"
#include "activity/help/CRelationUsLayer.h"
#include "activity/help/CyclopediaLayer.h"
#include "common/CommonGlobal.h"
#include "http/HttpUtils.h"
#include "lobby/FishLobbyScene.h"
#include "ui/Subscription.h"
#include "ui/waiting/HttpLoadingLayer.h"

void CHelpLayer::initUI() {
    CUiBaseDialog::initUI();
    // Four buttons at multiples of a fifth of the width leave equal gaps: 124, 248, 372 and 496
    // for a width of 620.
    float x = 0;
    for (Node* button : {ui::button("yuleibaike.png", {this, &CHelpLayer::obButtonFishTrankClicked}),
                         ui::button("chongzhichaxun.png", {this, &CHelpLayer::obButtCheckOrderClicked}),
                         ui::button("fankui.png", {this, &CHelpLayer::obButtonFeedBackClicked}),
                         ui::button("lianxiwomen.png", {this, &CHelpLayer::obButtonRelationUsClicked})}) {
        x += width() / 5;
        panel()->add(button, {.at = {x, height() / 2 - 27}});
    }
    // Without this the order request would be sent but its reply would never open the dialog.
    ui::listenForReplies(this, &CHelpLayer::didGetHttpData);
}

void CHelpLayer::obButtonExitClicked() {
    // The menu can also be open in a room. Then no lobby is found among its ancestors, and it only
    // closes.
    if (auto* lobby = ancestor<FishLobbyScene>()) lobby->setLobbyLayerVisible(true);
    close();
}

void CHelpLayer::obButtonFishTrankClicked() {
    ui::openModal(CyclopediaLayer::create());
}

void CHelpLayer::obButtCheckOrderClicked() {
    // The wait is set up before the request goes out, so that it is in place whenever the reply
    // comes.
    ui::waitForReplies(this, {HttpCommondCode::RechargeHistory});
    HttpUtils::sharedHttpUtils()->getUserOrder(CommonGlobal::getInstance()->getLoginProt().player_id);
}

void CHelpLayer::obButtonFeedBackClicked() {
    ui::openModal(CFeedBackLayer::create());
}

void CHelpLayer::obButtonRelationUsClicked() {
    ui::openModal(CRelationUsLayer::create());
}

void CHelpLayer::didGetHttpData(const BaseHttpObject& reply) {
    // Replies to other requests may arrive here too, hence the check of the code. The dialog
    // copies the orders when it is created, so it must not be opened before this reply.
    if (reply.code == HttpCommondCode::RechargeHistory && reply.ret == BaseHttpObject::success) openOrderDialog();
}

void CHelpLayer::openOrderDialog() {
    ui::openModal(CRechargeOrderLayer::create());
}
