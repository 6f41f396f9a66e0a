/*
 * Collects the name, phone, email and postal address for a gift and sends the order. Each field is
 * an edit box from addField; the address also has a label that shows it while it is not being
 * edited, and the text moves between the two. complaint() checks the form of the entries, both
 * after each edit and before sending, while Exchange_CallBack alone insists that the required ones
 * are filled.
 */
#include "shop/gifts/GiftExchangePlayerInfo.h"

#include "Utils/TextUtils.h"
#include "common/CommonGlobal.h"
#include "http/HttpUtils.h"
#include "ui/waiting/HttpLoadingLayer.h"

namespace {

constexpr Size panelSize{517, 430};
constexpr float boxLeft = 160, boxWidth = 270;
constexpr Colour ink{200, 20, 20};
// The name's length is counted in bytes: six Chinese characters of three bytes each in UTF-8 make
// 18, which is the six that the complaint speaks of.
constexpr std::size_t longestName = 18, longestPhone = 20;
constexpr std::string_view phonePattern = "^[0-9]*$";
// After the @ come lower-case letters and digits, then an ending of two or three letters and
// perhaps a second of two. A hyphen in the domain is refused.
constexpr std::string_view emailPattern = R"(([0-9A-Za-z\-_\.]+)@([0-9a-z]+\.[a-z]{2,3}(\.[a-z]{2})?))";

// An empty entry passes, so the email may stay blank and a half-filled form brings no complaint
// during editing.
bool isEmptyOrMatches(const EditBox* box, std::string_view pattern) {
    return box->text().empty() || CommonGlobal::regexPattern(box->text(), pattern);
}

std::string trimmed(std::string value) {
    return TextUtils::trim(value);
}

}  // namespace

bool GiftExchangePlayerInfo::init() {
    add(ui::dimmer(100));
    auto* panel = add(ui::dialogPanel(panelSize));
    ui::addTitle(panel, "lipingduihuan.png");
    ui::addCloseButton(panel, {this, &GiftExchangePlayerInfo::Cancel_CallBack});

    name_ = addField(panel, {.captionKey = "player_name", .y = 338, .maxLength = longestName});
    phone_ = addField(panel, {.captionKey = "conn_telephone", .y = 292, .maxLength = longestPhone});
    email_ = addField(panel, {.captionKey = "alway_mailladd", .y = 246, .maxLength = 30, .required = false});
    addressBox_ = addField(panel, {.captionKey = "player_address", .y = 175, .maxLength = 50, .height = 86});
    // Wraps the address within the box, 7 in from either side. Outside editing this label, not the
    // box, holds the address.
    address_ = addressBox_->add(Label::create("", {.size = 17, .width = boxWidth - 14, .colour = ink}),
                                {.at = addressBox_->centre()});

    const float middle = panelSize.width / 2;
    panel->add(Sprite::create("wenxintishi.png"), {.at = {middle, 112}});
    panel->add(ui::button("anniu_normal.png", "duihuan_anniu.png", {this, &GiftExchangePlayerInfo::Exchange_CallBack}),
               {.at = {middle, 62}});
    return true;
}

EditBox* GiftExchangePlayerInfo::addField(Node* panel, const Field& field) {
    panel->add(ui::bitmapLabel("fonts/lab_zi1.fnt", text(field.captionKey)),
               {.at = {boxLeft, field.y}, .anchor = Anchor::right});
    // The mark is a picture and enforces nothing. A field that becomes required needs its own
    // check in Exchange_CallBack too.
    if (field.required) {
        panel->add(Sprite::create("bitian.png"), {.at = {boxLeft + boxWidth + 4, field.y}, .anchor = Anchor::left});
    }
    auto* box = EditBox::create("lipingduihuan_kuang.png", {boxWidth, field.height},
                                {.fontSize = 18, .colour = ink, .maxLength = field.maxLength});
    box->setDelegate(this);
    return panel->add(box, {.at = {boxLeft, field.y}, .anchor = Anchor::left});
}

void GiftExchangePlayerInfo::onEditingBegan(EditBox* box) {
    // With an empty label there is nothing to bring back, and whatever the box holds stays.
    if (box != addressBox_ || address_->text().empty()) return;
    addressBox_->setText(address_->text());
    // Cleared so that the address is not drawn twice, under the box's own text.
    address_->setText("");
}

void GiftExchangePlayerInfo::onEditingEnded(EditBox*) {
    // Runs after the editing of any field. An empty box must not overwrite the label, or finishing
    // the phone number would wipe the address.
    if (addressBox_->text().empty()) return;
    address_->setText(addressBox_->text());
    addressBox_->setText("");
}

void GiftExchangePlayerInfo::onReturn(EditBox*) {
    if (const auto message = complaint(); !message.empty()) complain(std::string{message});
}

std::string_view GiftExchangePlayerInfo::complaint() const {
    // Looks at the entries as typed, not trimmed, so a space around the phone number counts as a
    // wrong character.
    if (name_->text().size() > longestName) return "名称不能超过6个字";
    if (phone_->text().size() > longestPhone) return "电话号码不能超过20个字";
    if (!isEmptyOrMatches(phone_, phonePattern)) return "请输入正确电话号码";
    if (!isEmptyOrMatches(email_, emailPattern)) return "请输入email地址";
    return {};
}

void GiftExchangePlayerInfo::complain(std::string message) {
    // Over the form, and on the stack, so that the Back key closes the message first.
    ui::showMessage(std::move(message));
}

void GiftExchangePlayerInfo::Exchange_CallBack() {
    const std::string name = trimmed(name_->text());
    const std::string phone = trimmed(phone_->text());
    // Read from the label, where onEditingEnded has put it.
    const std::string address = trimmed(address_->text());
    if (name.empty()) return complain(text("enter_name"));
    if (phone.empty()) return complain(text("enter_tele"));
    if (address.empty()) return complain(text("enter_address"));
    // An entry that was refused stays in its box, for the player to correct.
    if (const auto message = complaint(); !message.empty()) return complain(std::string{message});

    const auto* global = CommonGlobal::getInstance();
    const auto& gifts = global->getGameGiftsInfo().gifts;
    // The position was fixed when the form opened, and the list of gifts may have become shorter
    // since.
    if (giftPosition_ < 0 || giftPosition_ >= std::ssize(gifts)) return complain(text("inventory_deficiency"));

    // The waiting window goes on the scene, not on this form, which closes a moment later and
    // would take it along.
    ui::waitForReplies(Stage::get().runningScene(), {HttpCommondCode::GiftExchanged}, ui::z::alert);
    HttpUtils::sharedHttpUtils()->RequestExchangeGift(global->getLoginProt().player_id, gifts[giftPosition_].id, name,
                                                      phone, email_->text(), address);
    close();
}
