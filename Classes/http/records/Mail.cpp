/*
 * Reads the mailbox and applies the player's edits to it locally. Mails are addressed by their
 * position in a list, and positions out of range are ignored. Loading does not sort, while marking
 * a reward does.
 */
#include "http/records/Mail.h"

#include <algorithm>
#include <functional>

#include "Utils/Json.h"

namespace {

template <class Email>
bool holds(const std::vector<Email>& list, int index) {
    // `std::ssize` is signed, so a negative index is compared as such and refused.
    return index >= 0 && index < std::ssize(list);
}

template <class Email>
void removeAt(std::vector<Email>& list, int index) {
    if (holds(list, index)) list.erase(list.begin() + index);
}

}  // namespace

void SystemEmail::setJsonValue(const Json& json) {
    json.read("id", id);
    json.read("player_id", player_id);
    json.read("title", title);
    json.read("content", content);
    json.read("end_time", end_time);
    json.read("create_time", create_time);
}

void AwardEmail::setJsonValue(const Json& json) {
    // The base function is hidden, not virtual, so the shared fields must be read by this explicit
    // call.
    SystemEmail::setJsonValue(json);
    json.read("award", award);
    json.read("status", status);
}

void Mail::setJsonValue(const Json& json) {
    json.read("ret", ret);
    json.read("sys_time", sys_time);
    json["award_email"].readInto(award_email);
    json["sys_email"].readInto(sys_email);
}

void Mail::setMailOrder() {
    // Sorts by descending `status`; stability keeps mails of equal status in their former order.
    std::ranges::stable_sort(award_email, std::greater{}, &AwardEmail::status);
}

void Mail::markAwardIsGetByIndex(int index) {
    if (holds(award_email, index)) award_email[static_cast<std::size_t>(index)].status = 1;
    // Positions can change here: with statuses 1, 0, 0, marking index 2 moves that mail to index
    // 1, so an index kept from before may name another mail.
    setMailOrder();
}

void Mail::deleteEmailByIndex(int type, int index) {
    // Any type other than `awardType` is treated as a system mail.
    if (type == awardType) {
        removeAt(award_email, index);
    } else {
        removeAt(sys_email, index);
    }
}
