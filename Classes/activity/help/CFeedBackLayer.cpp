/*
 * Lets the player pick a topic, write a text and send both. The writing area is a button that
 * shows the text, while a hidden edit box holds it. A tap on the area starts editing, and the end
 * of editing calls `showContent`, which draws the text anew. Sending reads the edit box and not
 * the drawn paragraph, so the hint can never be sent as feedback.
 */
#include "activity/help/CFeedBackLayer.h"

#include "http/HttpUtils.h"
#include "ui/widgets/SideTabs.h"

void CFeedBackLayer::initUI() {
    CUiBaseDialog::initUI();
    const std::vector titles{text("feed_back_recharge"), text("feed_back_account"), text("feed_back_game"),
                             text("feed_back_other")};
    topics_ = panel()->add(SideTabs::create(titles, [this](int tab) { rechargeTypeBtnClick(tab); }), {.at = {15, 453}});
    // Lights the first topic, which needs `topics_` to be set already.
    rechargeTypeBtnClick(0);
    addWritingArea();
    panel()->add(
        ui::button("anniu_normal.png", "btn_normal_tijiao.png", {this, &CFeedBackLayer::obButtonSubmitClicked}),
        {.at = {width() / 2, 60}});
}

void CFeedBackLayer::addWritingArea() {
    writingArea_ = panel()->add(Button::create("zanwudingdan_di.png", {510, 350}),
                                {.at = {width() - 25, 456}, .anchor = Anchor::topRight});
    writingArea_->setZoomOnTouch(false);
    writingArea_->onClick({this, &CFeedBackLayer::btnClick});

    editBox_ = add(EditBox::create("shurukuang-001.png", {windowSize().width, 80}, {.fontSize = 25, .maxLength = 250}),
                   {.visible = false});
    editBox_->setDelegate(this);
    // Comes after the edit box is made, because `showContent` reads its text.
    showContent();
}

void CFeedBackLayer::showContent() {
    constexpr Colour hintColour{150, 190, 220};
    const bool isEmpty = editBox_->text().empty();
    // The paragraph is replaced and not updated, as hint and text differ in colour; without this
    // the old one would show through. On the first call there is none.
    if (content_) content_->removeFromParent();
    content_ = ui::paragraph(isEmpty ? text("feed_back_tips") : editBox_->text(),
                             {.size = 25, .width = 480, .colour = isEmpty ? hintColour : Colour::white}, 330);
    TextStyle flushLeft = content_->style();
    flushLeft.align = Align::left;
    content_->setStyle(flushLeft);
    writingArea_->add(content_, {.at = {15, 338}, .anchor = Anchor::topLeft, .z = ui::z::content});
}

void CFeedBackLayer::rechargeTypeBtnClick(int tab) {
    feedbackType_ = tab + 1;
    topics_->light(tab);
}

void CFeedBackLayer::obButtonSubmitClicked() {
    // An empty text sends nothing, but the form closes all the same.
    if (!editBox_->text().empty()) HttpUtils::sharedHttpUtils()->userFeedBack(feedbackType_, editBox_->text());
    close();
}
