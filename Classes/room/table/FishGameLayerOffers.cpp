// What `FishGameLayer` offers a player who has too little gold for the room, or too much.
#include "activity/SecKillManager.h"
#include "activity/VipNotices.h"
#include "common/CommonGlobal.h"
#include "http/HttpUtils.h"
#include "room/scene/FishGameScene.h"
#include "room/scene/GameLoadingScene.h"
#include "room/table/FishGameLayer.h"
#include "shop/mall/MallLayer.h"
#include "ui/waiting/HttpLoadingLayer.h"

// A held finger can bring this call on every tick of the touch timer, so the tags keep the dialogs
// from piling up. An open flash sale already offers gold and takes this dialog's place.
void FishGameLayer::showLowGoldDialog() {
    if (childByTag(lowGoldTag) || childByTag(flashSaleTag)) return;
    add(CommonDialog::create("金币不足！ 请前往商城购买金币", {"确定"}, this), {.z = ui::z::dialog, .tag = lowGoldTag});
}

void FishGameLayer::showGoldCapDialog() {
    if (childByTag(goldCapTag)) return;
    auto* dialog = add(CommonDialog::create(text("coin_toobig"), {text("btn_title_confirm")}, this),
                       {.z = aboveTipZ, .tag = goldCapTag});
    dialog->layerDelegate = room();
    room()->pushLayerToStack(BackKey::closes, dialog);
}

// One handler serves both dialogs and tells them apart by tag. The low gold dialog has a single
// button, so its index is not looked at.
void FishGameLayer::clickedButtonAtIndex(CommonDialog* dialog, int index) {
    if (dialog->tag() == lowGoldTag) MallLayer::open({.tag = shopTag});
    if (dialog->tag() == goldCapTag && index == 0) moveToRicherRoom();
}

void FishGameLayer::moveToRicherRoom() {
    // The gold comes from the room's seat map, so it is read before the table is left. Without a
    // fitting room the player stays.
    const Game* richer = CommonGlobal::getInstance()->getGameRoomInfo().bestRoomFor(ownGold());
    if (!richer) return;
    room()->leaveTable();
    Stage::get().replaceScene(GameLoadingScene::create(richer->id));
}

void FishGameLayer::checkSecKill(const PlayerSeat& player) {
    auto* sale = SecKillManager::getInstance();
    if (player.seatnumber() != ownSeat_ || !sale->isDueAt(player.golden())) return;
    // The shop is looked for in the room, since it is not a child of this layer.
    if (childByTag(lowGoldTag) || childByTag(flashSaleTag) || room()->childByTag(shopTag)) return;
    add(SecKillLayer::create(sale->goods), {.z = ui::z::dialog, .tag = flashSaleTag})->delegate = this;
}

void FishGameLayer::SecKillBtnClick(SecKillLayer* /*offer*/, bool buys) {
    auto* sale = SecKillManager::getInstance();
    // Either answer counts, so this is set before the two are told apart.
    sale->answered = true;
    if (buys && sale->hasGoods) {
        // The wait is set up before the order goes out, so that it is in place for the reply.
        ui::waitForReplies(this, {HttpCommondCode::PaymentEnded});
        HttpUtils::sharedHttpUtils()->RequestMallPayOrder(sale->goods.num, 0);
    } else if (!buys && CommonGlobal::getInstance()->getLoginProt().total_charge_rmb == 0) {
        add(VipNoRechargeTipLayer::create("vip_biaoti.png", "vip_huodongtishi.png"), {.z = ui::z::dialog});
    }
}
