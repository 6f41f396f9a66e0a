#include "proxy/PopupLayerFactories.h"

#include "activity/VipNotices.h"
#include "common/CommonGlobal.h"
#include "fish/FishProts.pb.h"
#include "ui/dialogs/CommonDialog.h"

using namespace org::gameserver::prot;

CommonLayer* ErrorCodePopupLayerFactory::createPopupLayer(const ErrorCode* error) const {
    constexpr int roomNotOpenNow = 1003001;
    if (!error) return nullptr;

    const Game room = CommonGlobal::getInstance()->getCurrentRoom();
    if (error->code() == roomNotOpenNow && room.type == Game::vipRoom) {
        return VipNoRechargeTipLayer::create("wenxintishi_biaoti.png", "wenxintishi_vip_tishiweikaifang.png");
    }
    return CommonDialog::create(error->errmsg());
}

CommonLayer* NoticePopupLayerFactory::createPopupLayer(const Notice*) const {
    return nullptr;
}

CommonLayer* RoomCheckerPopupLayerFactory::createPopupLayer(const OpenRoomChecker* check) const {
    enum Type { open = 0, matchNotRunning = 2, unexplained = 3 };
    if (!check || check->type() == open || check->type() == unexplained) return nullptr;
    return CommonDialog::create(check->content());
}
