// The player's mailbox, and the feedback that goes the other way.

#include "Utils/StringUtil.h"
#include "http/operations/Operation.h"
#include "ui/dialogs/CommonDialog.h"

void HttpUtils::getPostMail() {
    WebRequest::toApiServer("zu_fish/get_email.shtml?player_id=%ld&%s", currentPlayerId(), getUrlEnd())
        .send(&HttpUtils::onResponsePostMail);
}

void HttpUtils::onResponsePostMail(const Answer& answer) {
    Reply<> reply{HttpCommondCode::MailList, Failure::VersionText, answer};
    reply.postAfter(Check::InPlaceError, *global().getMail());
}

void HttpUtils::getPostMailAward(int mailId) {
    WebRequest::toApiServer("zu_fish/get_email_reward.shtml?email_id=%d&player_id=%ld&%s", mailId, currentPlayerId(),
                            getUrlEnd())
        .send(&HttpUtils::onResponseGetPostMailAward);
}

void HttpUtils::onResponseGetPostMailAward(const Answer& answer) {
    Reply<>{HttpCommondCode::MailClaimed, Failure::VersionText, answer}.postAfter(Check::InPlaceError);
}

void HttpUtils::deletePostMail(int mailType, int mailId) {
    WebRequest::toApiServer("zu_fish/delete_email.shtml?type=%d&email_id=%d&player_id=%ld&%s", mailType, mailId,
                            currentPlayerId(), getUrlEnd())
        .send(&HttpUtils::onResponseDeletePostMail);
}

void HttpUtils::onResponseDeletePostMail(const Answer& answer) {
    Reply<>{HttpCommondCode::MailDeleted, Failure::VersionText, answer}.postAfter(Check::InPlaceError);
}

void HttpUtils::userFeedBack(int type, std::string_view content) {
    WebRequest::toApiServer("zu_fish/feedback.shtml?%s&player_id=%ld&type=%d&content=%s", getUrlEnd(),
                            currentPlayerId(), type, StringUtil::EncodeURL(content))
        .withBody("")
        .send(&HttpUtils::responseFeedBack);
}

void HttpUtils::responseFeedBack(const Answer& answer) {
    const bool saysWhy = answer.json().has("msg") || answer.isUnreadableButSaysWhy();
    if (!answer.reportsServerError() && saysWhy) CommonDialog::create(answer.msg())->show();
}
