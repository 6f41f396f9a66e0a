// Reading, claiming and deleting mail.
#include "web/Operations.h"

namespace server {
namespace {

// Looks only through the player's own mailbox, so the id of somebody else's mail is refused just
// like one that does not exist. It returns a copy, because the mailbox that the pointer leads into
// ends with this function.
Mail requestedMail(const Call& call) {
    const auto mailbox = call.store.mailboxOf(call.account.id);
    const Mail* mail = findById(mailbox, call.request.number("email_id"));
    if (!mail) throw Refusal{"这封邮件已经不在了。"};
    return *mail;
}

// Claiming demands this and deleting forbids it, so a reward cannot be lost by deleting its mail.
bool holdsReward(const Mail& mail) {
    return !mail.reward.empty() && !mail.claimed;
}

}  // namespace

Json listMail(const Call& call) {
    std::vector<Json> rewardMails;
    std::vector<Json> systemMails;
    for (const Mail& mail : call.store.mailboxOf(call.account.id)) {
        // Sorted by whether the mail came with a reward, not by whether one is left: a claimed
        // mail stays in the reward list, with its status true.
        auto& list = mail.reward.empty() ? systemMails : rewardMails;
        list.push_back(Json::object({{"id", mail.id},
                                     {"player_id", mail.player},
                                     {"title", mail.title},
                                     {"content", mail.content},
                                     {"award", mail.reward.text()},
                                     {"status", mail.claimed},
                                     {"create_time", mail.sentAt},
                                     {"end_time", mail.expiresAt}}));
    }
    return success({{"sys_time", call.store.now()},
                    {"award_email", Json::array(rewardMails)},
                    {"sys_email", Json::array(systemMails)}});
}

Json claimMail(const Call& call) {
    Mail mail = requestedMail(call);
    if (!holdsReward(mail)) throw Refusal{"这封邮件没有可以领取的奖励。"};
    call.store.grant(call.account, mail.reward);
    // Saved in the same transaction as the grant, so a second claim finds the mark and is refused.
    mail.claimed = true;
    call.store.mails.save(mail);
    return success();
}

Json deleteMail(const Call& call) {
    const Mail mail = requestedMail(call);
    if (holdsReward(mail)) throw Refusal{"请先领取邮件里的奖励。"};
    call.store.mails.erase(mail);
    return success();
}

}  // namespace server
