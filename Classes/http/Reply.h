// The record that a handler makes of an answer, on its way to the event hub. What a failure leaves in it, and what
// the server's "ret" means, differ between operations in the few ways that are named here.
#pragma once

#include <memory>

#include "http/Answer.h"
#include "http/records/BaseHttpObject.h"

/// What the record says when there is no answer. An operation that then stays silent makes no record at all. An
/// answer that cannot be read fails the same way, but in the server's words where it sent some.
enum class Failure {
    /// `transferFailed`, and no text.
    Bare,
    /// `transferFailed`, and `timeoutText` in the record's own `msg` if it has one.
    Timeout,
    /// `unanswered`, and a text that also stays when an answer brings none.
    VersionText,
    RoomText,
};

/// How the server's "ret" decides whether the answer's data are taken.
enum class Check {
    /// It is not looked at.
    None,
    /// It is not looked at, but the answer must be an array.
    ListOnly,
    /// The server error is posted instead of the record; anything else passes.
    SeparateError,
    /// It becomes the record's `ret`. The server error turns the record into one; anything else passes.
    InPlaceError,
    /// The same, with every value but 0 taken for the server error.
    InPlaceAnyError,
    /// It becomes the record's `ret`, and only 0 passes.
    NonZeroKept,
    /// 1, or none, is success. Any other value goes into the record with the server's message.
    RetOne,
};

inline constexpr std::string_view timeoutText = "服务器超时";

/// What does not depend on the record's class.
class ReplyBase {
public:
    /// False also when there is no answer.
    bool passes(Check check);
    /// Hands the record over to the hub, unless a server error went in its place.
    void post();
    void postAfter(Check check);

    /// The same, and an answer that passes is read into `target`.
    template <class Target>
    void postAfter(Check check, Target& target) {
        if (passes(check)) target.setJsonValue(answer_.json());
        post();
    }

protected:
    ReplyBase(std::unique_ptr<BaseHttpObject> record, HttpCommondCode code, Failure failure, const Answer& answer);

    std::unique_ptr<BaseHttpObject> record_;

private:
    bool passesUnlessError(bool isError);

    const Answer& answer_;
    bool replaced_ = false;
};

template <class Record = BaseHttpObject>
class Reply : public ReplyBase {
public:
    Reply(HttpCommondCode code, Failure failure, const Answer& answer)
        : ReplyBase(std::make_unique<Record>(), code, failure, answer) {
        if (failure == Failure::Timeout && !answer) {
            (*this)->msg = answer.isUnreadableButSaysWhy() ? answer.msg() : timeoutText;
        }
    }

    /// Until it is posted.
    Record& operator*() const { return static_cast<Record&>(*record_); }
    Record* operator->() const { return &**this; }
};

/// Posts a plain record of success.
void postEvent(HttpCommondCode code);
