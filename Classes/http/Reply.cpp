/*
 * Turns an answer into the record that the event hub gets. The constructor fills the record as if
 * the request had failed, `passes` then corrects it by the server's "ret", and `post` hands it
 * over. A check therefore has to run before the post, and without an answer the record goes out as
 * it was constructed.
 */
#include "http/Reply.h"

#include "common/CommonMsgHandler.h"
#include "common/Texts.h"

ReplyBase::ReplyBase(std::unique_ptr<BaseHttpObject> record, HttpCommondCode code, Failure failure,
                     const Answer& answer)
    : record_(std::move(record)), answer_(answer) {
    record_->code = code;
    record_->ret = BaseHttpObject::unanswered;
    switch (failure) {
        case Failure::Bare:
        case Failure::Timeout:
            if (!answer) record_->ret = BaseHttpObject::transferFailed;
            break;
        case Failure::VersionText: record_->msg = text("check_version_error"); break;
        case Failure::RoomText: record_->msg = text("enter_room_error"); break;
    }
    // Comes after the switch, so that the server's words replace the text chosen there.
    if (answer.isUnreadableButSaysWhy()) record_->msg = answer.msg();
}

bool ReplyBase::passes(Check check) {
    if (!answer_) return false;

    const auto ret = answer_.ret();
    switch (check) {
        case Check::None: break;
        case Check::ListOnly:
            if (!answer_.json().isArray()) return false;
            break;
        case Check::SeparateError:
            replaced_ = answer_.reportsServerError();
            if (replaced_) return false;
            break;
        case Check::InPlaceError: return passesUnlessError(ret == Answer::serverError);
        case Check::InPlaceAnyError: return passesUnlessError(ret.value_or(0) != 0);
        // Without a "ret" the record stays `unanswered` and the check fails, since an empty
        // optional never equals 0.
        case Check::NonZeroKept: record_->ret = ret.value_or(record_->ret); return ret == 0;
        case Check::RetOne:
            if (ret.value_or(1) == 1) break;
            record_->ret = *ret;
            record_->msg = answer_.msg();
            return false;
    }
    record_->ret = BaseHttpObject::success;
    return true;
}

// With `InPlaceError`, a "ret" of 5 passes and keeps the code, but puts 5 and any "msg" sent into
// the record; -2 fails as a ServerError. Without a "ret" it passes and the record stays
// `unanswered`.
bool ReplyBase::passesUnlessError(bool isError) {
    record_->ret = answer_.ret().value_or(record_->ret);
    if (isError) record_->code = HttpCommondCode::ServerError;
    // A refusal in the server's own words; the text of the failure would read as a lost connection.
    const bool refused = answer_.ret().value_or(BaseHttpObject::success) != BaseHttpObject::success;
    if (isError || (refused && answer_.json().has("msg"))) record_->msg = answer_.msg();
    return !isError;
}

void ReplyBase::post() {
    // The record is moved away, so neither it nor a second post may follow.
    if (!replaced_) CommonMsgHandler::sharedMsgHandler()->addHttpEvent(std::move(record_));
}

void ReplyBase::postAfter(Check check) {
    passes(check);
    post();
}

void postEvent(HttpCommondCode code) {
    CommonMsgHandler::sharedMsgHandler()->addHttpEvent(code);
}
