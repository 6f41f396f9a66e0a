/*
 * Opens the rebate popup at most once until the shown flag is cleared from outside.
 */
#include "lobby/vip/RestitutionManager.h"

#include "common/CommonGlobal.h"
#include "lobby/vip/RestitutionLayer.h"

RestitutionManager* RestitutionManager::getInstance() {
    static RestitutionManager instance;
    return &instance;
}

void RestitutionManager::ShowLayer() {
    const LoginProt& player = CommonGlobal::getInstance()->getLoginProt();
    if (player.vip_awarded_coin <= 0 || shown || !Stage::get().runningScene()) return;

    // Over the activity centre, which opens with the same lobby.
    ui::openModal(RestitutionLayer::create(player.vip_awarded_coin, player.remain_vip_awarded_coin),
                  {.z = ui::z::page + 1});
    // Set once the popup has been opened, so a call that came too early, without a scene or a
    // rebate, does not use up the one showing.
    shown = true;
}
