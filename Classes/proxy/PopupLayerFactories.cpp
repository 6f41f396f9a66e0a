/*
 * Turns three kinds of server message into the popup that suits them, with null meaning that there
 * is nothing to show. The first two also depend on the type of the room the player is in. Text
 * from the server is split into fields or paragraphs, and their number is checked before they are
 * used.
 */
#include "proxy/PopupLayerFactories.h"

#include "Utils/StringUtil.h"
#include "activity/VipNotices.h"
#include "common/CommonGlobal.h"
#include "fish/FishProts.pb.h"
#include "room/match/Diplomas.h"
#include "room/match/IntroduceLayer.h"
#include "ui/dialogs/CommonDialog.h"

using namespace org::gameserver::prot;

CommonLayer* ErrorCodePopupLayerFactory::createPopupLayer(const ErrorCode* error) const {
    constexpr int roomNotOpenNow = 1003001;
    if (!error) return nullptr;

    const Game room = CommonGlobal::getInstance()->getCurrentRoom();
    if (error->code() == roomNotOpenNow && room.type == Game::vipRoom) {
        return VipNoRechargeTipLayer::create("wenxintishi_biaoti.png", "wenxintishi_vip_tishiweikaifang.png");
    }
    if (error->code() == roomNotOpenNow && room.type == Game::matchRoom) {
        const auto paragraphs = IntroduceLayer::paragraphsOf(room.description);
        // A description with fewer than two paragraphs falls through to the plain dialog with the
        // server's message.
        if (paragraphs.size() >= 2) return IntroduceLayer::create(text("match_desc"), paragraphs);
    }
    return CommonDialog::create(error->errmsg());
}

CommonLayer* NoticePopupLayerFactory::createPopupLayer(const Notice* notice) const {
    // A result has the number of the type of room that it is for.
    if (!notice || notice->type() != CommonGlobal::getInstance()->getCurrentRoom().type) return nullptr;

    const auto fields = StringUtil::split(notice->content(), ",");
    // A match result needs four fields, of which the first is not shown: "a,b,c,d" passes on b, c
    // and d. A VIP result uses its first two.
    if (notice->type() == Game::matchRoom && fields.size() >= 4) {
        return MatchScoreResultTipLayer::create(fields[1], fields[2], fields[3]);
    }
    if (notice->type() == Game::vipRoom) {
        logLine("%s", notice->content());
        if (fields.size() >= 2) return ScoreResultTipLayer::create(fields[0], fields[1]);
    }
    return nullptr;
}

CommonLayer* RoomCheckerPopupLayerFactory::createPopupLayer(const OpenRoomChecker* check) const {
    enum Type { open = 0, matchNotRunning = 2, unexplained = 3 };
    // These two types open nothing. A type without a name here, such as 1, gets a dialog with the
    // server's text.
    if (!check || check->type() == open || check->type() == unexplained) return nullptr;
    if (check->type() == matchNotRunning) {
        return IntroduceLayer::create(text("match_desc"), IntroduceLayer::paragraphsOf(check->content()));
    }
    return CommonDialog::create(check->content());
}
