#include "shop/mail/CPostMailTableViewCell.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "Utils/Formatting.h"
#include "engine/core/Utf8.h"
#include "ui/widgets/RichTextEx.h"

namespace {

bool isTabOrReturn(char letter) {
    return letter == '\t' || letter == '\r';
}

constexpr float textLeft = 55;
constexpr float headingY = 86;

/// An hour that has passed into a further day counts as that day, and no mail shows less than one.
std::int64_t daysLeft(std::int64_t end, std::int64_t now) {
    constexpr double millisPerHour = 3'600'000, hoursPerDay = 24;
    // Two times from the server can be further apart than their own type holds.
    const double hours = std::floor((static_cast<double>(end) - static_cast<double>(now)) / millisPerHour);
    return std::max<std::int64_t>(1, std::llround(std::ceil(hours / hoursPerDay)));
}

std::string attachmentOf(const AwardEmail& mail) {
    const auto equals = mail.award.find('=');
    return equals == std::string::npos ? mail.award : mail.award.substr(equals + 1);
}

/// The attachment flows on after the content. Tabs show as spaces, line breaks as such.
RichTextEx* flowingText(std::string content, std::string attachment, float width, float fontSize) {
    for (std::string* text : {&content, &attachment}) std::ranges::replace_if(*text, isTabOrReturn, ' ');
    auto* flow = RichTextEx::create("", "", fontSize, {width, 0});
    flow->pushBackElement(RichElementTextEx::create(0, Colour::white, 255, content, "", fontSize));
    if (!attachment.empty())
        flow->pushBackElement(RichElementTextEx::create(0, ui::yellow, 255, attachment, "", fontSize));
    flow->formatText();
    return flow;
}

/// The longest start of `text` that, ended with an ellipsis, still lets `fits` hold; an emoji goes whole or not at all.
std::string cutShort(std::string_view text, const std::function<bool(const std::string&)>& fits) {
    const std::u32string points = utf8::decode(text);
    const auto shortened = [&](std::size_t length) { return utf8::encode(points.substr(0, length)) + "\u2026"; };
    std::size_t fitting = 0, tooLong = points.size();
    while (tooLong - fitting > 1) {
        const std::size_t middle = (fitting + tooLong) / 2;
        (fits(shortened(middle)) ? fitting : tooLong) = middle;
    }
    return shortened(utf8::clusterStart(points, fitting));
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
    addBody(mail.content, attachmentOf(mail), 500);
    addClaimButton(mail.isClaimed());
    if (selected && mail.isClaimed()) addDeleteButton();
}

void CPostMailTableViewCell::beginRow(const SystemEmail& mail, std::int64_t now, bool selected) {
    mailId_ = mail.id;
    removeAllChildren();
    add(ui::panel("youjian_kuang.png", size), {.at = size.centre()});
    if (selected) add(ui::panel("zhezhao.png", size), {.at = size.centre()});

    auto* title = ui::label(mail.title, 18);
    ui::fitToFrame(title, {340, 0});
    float x = textLeft;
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
    float fontSize = 18;
    const auto fits = [&](const std::string& shownContent, const std::string& shownAttachment) {
        return flowingText(shownContent, shownAttachment, width, fontSize)->height() <= room;
    };
    while (!fits(content, attachment) && fontSize > ui::smallestReadable) fontSize -= 2;
    if (!fits(content, attachment) && fits("", attachment)) {
        content = cutShort(content, [&](const std::string& shown) { return fits(shown, attachment); });
    } else if (!fits(content, attachment)) {
        content.clear();
        attachment = cutShort(attachment, [&](const std::string& shown) { return fits("", shown); });
    }
    add(flowingText(content, attachment, width, fontSize), {.at = {textLeft, 40}, .anchor = Anchor::left});
}

void CPostMailTableViewCell::addClaimButton(bool claimed) {
    auto* button = add(Button::create(claimed ? "ylq.png" : "btn_lingqu_lv.png"),
                       {.at = {size.width - 15, size.height / 2}, .anchor = Anchor::right});
    button->setTitle(Sprite::create(claimed ? "yj_yilingqu.png" : "btn_lingqu.png"));
    button->setEnabled(!claimed);
    button->onClick([this] { onClaim_(mailId_); });
}

void CPostMailTableViewCell::addDeleteButton() {
    auto* button = add(Button::create("shanchu.png"), {.at = {6, size.height / 2}, .anchor = Anchor::left});
    button->onClick([this] { onDelete_(mailId_); });
}
