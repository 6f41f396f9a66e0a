// What `FishGameScene` does with the web server's replies.
#include "Utils/SocketUtil/FishSocketUtil.h"
#include "http/records/Ranks.h"
#include "http/records/Rewards.h"
#include "room/hud/GameUILayer.h"
#include "room/scene/FishGameScene.h"
#include "shop/bag/PackageLayer.h"

void FishGameScene::didGetHttpData(const BaseHttpObject& reply) {
    const ui::Modal alert{.z = ui::z::alert, .scene = this};
    switch (reply.code) {
        case HttpCommondCode::LoginReward:
            if (const auto* reward = reply.as<requestReward>(); reward && reward->ret == 0) {
                ui::openModal(CongratulationsLayer::create(reward->msg), alert);
            } else {
                ui::showMessage(reward && !reward->msg.empty() ? reward->msg : reply.msg, alert);
            }
            break;
        case HttpCommondCode::OnlineReward:
            FishSocketUtil::getInstance()->updateGoldInfo();
            if (const auto* reward = reply.as<onLineRewardRecved>(); reward && reward->ret == 0 && reward->coin != 0) {
                ui::openModal(CongratulationsLayer::create(reward->msg), {.z = ui::z::alert + 1, .scene = this})
                    ->delegate = this;
            }
            break;
        case HttpCommondCode::Bag:
            if (reply.ret == BaseHttpObject::success) {
                ShowPackage();
            } else {
                ui::showMessage(reply.msg, alert);
            }
            break;
        case HttpCommondCode::MatchRecords:
            if (reply.ret != MatchRankObject::filled) {
                ui::showMessage(reply.msg, alert);
            } else if (const auto* standings = reply.as<MatchRankObject>()) {
                showMatchRanks(standings->rows);
            }
            break;
        case HttpCommondCode::PayResult: FishSocketUtil::getInstance()->updateGoldInfo(); break;
        case HttpCommondCode::ServerError: showExitGame(text("multi_login_error")); break;
        default: break;
    }
}

void FishGameScene::ShowPackage() {
    ui::openModal(PackageLayer::create(), {.z = ui::z::page, .tag = bagTag, .scene = this});
}

void FishGameScene::confirmBtnClick(CongratulationsLayer*) {
    if (!childByTag(onlineRewardTag)) return;
    hud_->updateOnlineReward();
    removeChildByTag(onlineRewardTag);
}
