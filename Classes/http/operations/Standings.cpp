// The rank boards, a match's records and the lottery.

#include "common/Texts.h"
#include "http/operations/Operation.h"
#include "http/records/Ranks.h"

namespace {

template <class Record>
void postLotteryReply(HttpCommondCode code, const Answer& answer, Record& kept) {
    Reply<>{code, Failure::VersionText, answer}.postAfter(Check::InPlaceAnyError, kept);
}

}  // namespace

void HttpUtils::getRankList(int type) {
    WebRequest::toApiServer("zu_fish/rl/%ld/%d/rank_list.html?%s", currentPlayerId(), type, getUrlEnd())
        .send(&HttpUtils::onResponseGetRankList);
}

void HttpUtils::onResponseGetRankList(const Answer& answer) {
    Reply<AllRankListObject> reply{HttpCommondCode::RankList, Failure::VersionText, answer};
    reply.postAfter(Check::NonZeroKept, reply->boards);
}

void HttpUtils::QueryMatchRank() {
    WebRequest::toApiServer("zu_fish/get_match_records.shtml?player_id=%ld&room_id=%d&%s", currentPlayerId(),
                            global().getCurrentRoomId(), getUrlEnd())
        .send(&HttpUtils::QueryMatchRankResponse);
}

void HttpUtils::QueryMatchRankResponse(const Answer& answer) {
    Reply<MatchRankObject> reply{HttpCommondCode::MatchRecords, Failure::RoomText, answer};
    if (reply.passes(Check::RetOne)) {
        reply->setJsonValue(answer.json());
        reply->ret = MatchRankObject::filled;
    } else if (answer && !answer.json().has("msg")) {
        reply->msg = text("enter_room_error");
    }
    reply.post();
}

void HttpUtils::getAllWinningRecord() {
    WebRequest::toApiServer("zu_fish/lucky_record.shtml?%s", getUrlEnd())
        .send(&HttpUtils::onResponseGetAllWinningRecord);
}

void HttpUtils::onResponseGetAllWinningRecord(const Answer& answer) {
    postLotteryReply(HttpCommondCode::AllWins, answer, *global().getAllWinningRecord());
}

void HttpUtils::getFreeWinningTimes() {
    WebRequest::toApiServer("zu_fish/lucky_free.shtml?player_id=%ld&%s", currentPlayerId(), getUrlEnd())
        .send(&HttpUtils::onResponseGetWinningTimes);
}

void HttpUtils::onResponseGetWinningTimes(const Answer& answer) {
    postLotteryReply(HttpCommondCode::FreeDraws, answer, *global().getFreeWinningTimes());
}

void HttpUtils::getPlayerWinningRecord(int page) {
    WebRequest::toApiServer("zu_fish/lucky_personal.shtml?player_id=%ld&page_no=%d&%s", currentPlayerId(), page,
                            getUrlEnd())
        .send(&HttpUtils::onResponseGetPlayerWinningRecord);
}

void HttpUtils::onResponseGetPlayerWinningRecord(const Answer& answer) {
    postLotteryReply(HttpCommondCode::OwnWins, answer, *global().getPlayerWinningRecord());
}

void HttpUtils::getWinning() {
    WebRequest::toApiServer("zu_fish/lucky_draw.shtml?player_id=%ld&%s", currentPlayerId(), getUrlEnd())
        .send(&HttpUtils::onResponseGetWinning);
}

/// The result is shown whenever it comes, while the balance that it brings may be older than the last one taken.
void HttpUtils::onResponseGetWinning(const AccountAnswer& answer) {
    Reply<> reply{HttpCommondCode::Draw, Failure::VersionText, answer};
    if (reply.passes(Check::InPlaceAnyError)) {
        TurntableWinning& draw = *global().getTurntableWinning();
        draw.setJsonValue(answer.json());
        // An answer without a "ret" passes, but only stops the draw.
        if (reply->ret == BaseHttpObject::success) {
            auto& player = global().editLoginProt();
            player.coin.take(draw.coin, answer.sent());
            player.ticket.take(draw.ticket, answer.sent());
        }
    }
    reply.post();
}
