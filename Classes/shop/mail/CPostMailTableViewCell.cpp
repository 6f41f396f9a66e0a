/*
 * Builds a row afresh for whichever mail the table gives it. Both `initUI` overloads start with
 * `beginRow`, which empties the cell, draws the frame and heading and notes the mail's id; the
 * body and the buttons follow. The buttons read `mailId_` when they are pressed, so a reused cell
 * reports the mail it shows now. The body is fitted to a fixed height by laying it out repeatedly
 * and measuring the result.
 */
#include "shop/mail/CPostMailTableViewCell.h"

#include <cmath>

#include "Utils/Formatting.h"
#include "ui/widgets/RichTextEx.h"

namespace {

constexpr float textLeft = 55;
constexpr float headingY = 86;

/// An hour that has passed into a further day counts as that day, and no mail shows less than one.
std::int64_t daysLeft(std::int64_t end, std::int64_t now) {
    constexpr double millisPerHour = 3'600'000, hoursPerDay = 24;
    // Two times from the server can be further apart than their own type holds.
    const double hours = std::floor((static_cast<double>(end) - static_cast<double>(now)) / millisPerHour);
    // 48.5 hours become 48 and show as 2 days, while 49 hours show as 3. A mail that ended 5 hours
    // ago comes to 0 and is raised to 1.
    return std::max<std::int64_t>(1, std::llround(std::ceil(hours / hoursPerDay)));
}

std::string attachmentOf(const AwardEmail& mail) {
    // Splits at the first equals sign: "a=b=c" gives "b=c", and a text without the sign is kept
    // whole. "a=" gives an empty text, for which `flowingText` adds no element.
    const auto equals = mail.award.find('=');
    return equals == std::string::npos ? mail.award : mail.award.substr(equals + 1);
}

/// The attachment flows on after the content.
RichTextEx* flowingText(const std::string& content, const std::string& attachment, float width, float fontSize) {
    auto* flow = RichTextEx::create("", "", fontSize, {width, 0});
    flow->pushBackElement(RichElementTextEx::create(0, Colour::white, 255, content, "", fontSize));
    if (!attachment.empty())
        flow->pushBackElement(RichElementTextEx::create(0, ui::yellow, 255, attachment, "", fontSize));
    // Has to come before the return, because `addBody` reads the height of flows that it never
    // adds to the row.
    flow->formatText();
    return flow;
}

}  // namespace

void CPostMailTableViewCell::initUI(const SystemEmail& mail, std::int64_t now, bool selected) {
    constexpr int bodyWidth = 580;
    beginRow(mail, now, selected);
    logLine("____%d____%s", bodyWidth, mail.content);
    addBody(mail.content, "", bodyWidth);
    if (selected) addDeleteButton();
}

void CPostMailTableViewCell::initUI(const AwardEmail& mail, std::int64_t now, bool selected) {
    beginRow(mail, now, selected);
    // Narrower than a system mail's 580, to leave room for the claim button: the text ends at 55 +
    // 500 = 555 of the row's 700.
    addBody(mail.content, attachmentOf(mail), 500);
    addClaimButton(mail.isClaimed());
    if (selected && mail.isClaimed()) addDeleteButton();
}

void CPostMailTableViewCell::beginRow(const SystemEmail& mail, std::int64_t now, bool selected) {
    mailId_ = mail.id;
    // A reused cell still holds the nodes of its last mail, buttons included, which would
    // otherwise remain beneath the new ones.
    removeAllChildren();
    add(ui::panel("youjian_kuang.png", size), {.at = size.centre()});
    // Added between the frame and the texts, so that it lies over the first but not over the
    // others.
    if (selected) add(ui::panel("zhezhao.png", size), {.at = size.centre()});

    auto* title = ui::label(mail.title, 18);
    // Done before the loop, which places the remaining time by the title's width.
    ui::fitToFrame(title, {340, 0});
    float x = textLeft;
    // The record's times are in milliseconds, hence the division. Each part starts 15 after the
    // one before: with widths of 100 and 200, the three start at 55, 170 and 385.
    for (Label* part : {ui::label(easy_datetimeStr(mail.create_time / 1000), 16, {150, 215, 255}), title,
                        ui::label(text("post_mail_remainTime", daysLeft(mail.end_time, now)), 14, ui::yellow)}) {
        add(part, {.at = {x, headingY}, .anchor = Anchor::left});
        x += part->width() + 15;
    }
}

void CPostMailTableViewCell::addBody(std::string content, std::string attachment, float width) {
    // Like every text from outside, it is set smaller only down to the size that can be read, and then cut short: the
    // content first, as the attachment is what the mail is for.
    constexpr float room = 62;
    // Both texts are converted before any measuring, so that what is measured is what is shown.
    content = ui::controlsAsSpaces(std::move(content), ui::Breaks::keep);
    attachment = ui::controlsAsSpaces(std::move(attachment), ui::Breaks::keep);
    float fontSize = 18;
    // Takes `fontSize` by reference, so each pass of the loop below measures at the reduced size,
    // and the cuts after it at the final one.
    const auto fits = [&](const std::string& shownContent, const std::string& shownAttachment) {
        return flowingText(shownContent, shownAttachment, width, fontSize)->height() <= room;
    };
    while (!fits(content, attachment) && fontSize > ui::smallestReadable) fontSize -= 2;
    // If the attachment fits alone, only the content is cut to make room for it. If not, the
    // content is dropped altogether and the attachment is cut.
    if (fits("", attachment)) {
        content = ui::cutShort(content, [&](const std::string& shown) { return fits(shown, attachment); });
    } else {
        content.clear();
        attachment = ui::cutShort(attachment, [&](const std::string& shown) { return fits("", shown); });
    }
    add(flowingText(content, attachment, width, fontSize), {.at = {textLeft, 40}, .anchor = Anchor::left});
}

void CPostMailTableViewCell::addClaimButton(bool claimed) {
    auto* button = add(Button::create(claimed ? "ylq.png" : "btn_lingqu_lv.png"),
                       {.at = {size.width - 15, size.height / 2}, .anchor = Anchor::right});
    button->setTitle(Sprite::create(claimed ? "yj_yilingqu.png" : "btn_lingqu.png"));
    // A claimed mail keeps its button as a sign of that, but it can no longer be pressed.
    button->setEnabled(!claimed);
    button->onClick([this] { onClaim_(mailId_); });
}

void CPostMailTableViewCell::addDeleteButton() {
    auto* button = add(Button::create("shanchu.png"), {.at = {6, size.height / 2}, .anchor = Anchor::left});
    button->onClick([this] { onDelete_(mailId_); });
}
