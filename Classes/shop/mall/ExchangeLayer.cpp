/*
 * Takes a code of digits from the player and sends it to the server with the player's id. The
 * digit check runs when the box reports Return and again on the button, as a press may come
 * without a Return. The button stays disabled from the request until the reply to it, so the code
 * is not sent again meanwhile.
 */
#include "shop/mall/ExchangeLayer.h"

#include "common/CommonGlobal.h"
#include "http/HttpUtils.h"
#include "ui/Subscription.h"
#include "ui/dialogs/CommonDialog.h"

bool ExchangeLayer::init() {
    // Virtual, so a derived dialog can bring its own wording; called from this class's
    // constructor, it would not reach the override.
    const Wording words = wording();
    add(ui::dimmer(120));
    auto* panel = add(ui::dialogPanel({380, 270}));
    ui::addTitle(panel, words.titlePicture);
    ui::addCloseButton(panel, {this, &ExchangeLayer::close_callback});

    codeBox_ = panel->add(EditBox::create("kuang_01.png", {300, 50},
                                          {.colour = ui::yellow, .placeholder = words.placeholder, .maxLength = 12}),
                          {.at = {190, 155}});
    codeBox_->setDelegate(this);

    redeemButton_ =
        panel->add(ui::button("btn_lingqu_lv.png", words.buttonPicture, {this, &ExchangeLayer::exchange_callback}),
                   {.at = {190, 68}});
    redeemButton_->setBackground("anniu_normal.png", ButtonState::highlighted);

    ui::listenForReplies(this, &ExchangeLayer::didGetHttpData);
    return true;
}

void ExchangeLayer::dropCodeUnlessDigits() {
    // Clears the whole text, not just the wrong characters: "12a4" leaves an empty box, which
    // `exchange_callback` then treats as no code.
    if (!CommonGlobal::regexPattern(codeBox_->text(), "^[0-9]*$")) codeBox_->setText("");
}

void ExchangeLayer::exchange_callback() {
    dropCodeUnlessDigits();
    if (codeBox_->text().empty()) {
        add(CommonDialog::create(text("enter_exchangecode")), {.z = ui::z::dialog});
        return;
    }
    redeemButton_->setEnabled(false);
    HttpUtils::sharedHttpUtils()->RequestExchangeCode(CommonGlobal::getInstance()->getLoginProt().player_id,
                                                      codeBox_->text());
}

void ExchangeLayer::didGetHttpData(const BaseHttpObject& reply) {
    // The result is not looked at, so a refused code also gives the button back.
    if (reply.code == HttpCommondCode::CodeRedeemed) redeemButton_->setEnabled(true);
}
