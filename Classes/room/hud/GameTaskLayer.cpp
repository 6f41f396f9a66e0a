/*
 * Builds the task panel hidden, fills its labels on request, and grows or shrinks it between two
 * scales. setTaskInfo() touches only the panel's contents, so it works whether the panel is shown
 * or not.
 */
#include "room/hud/GameTaskLayer.h"

#include "ui/Ui.h"

namespace {

constexpr float foldedScale = 0.1F;
/// The panel hides the fish that swim under it.
constexpr float shownScale = 0.75F;

}  // namespace

bool GameTaskLayer::init() {
    taskPanel_ = add(Sprite::create("renwu_t.png"), {.at = {14, 100}, .anchor = Anchor::bottomLeft, .visible = false});
    const Size panel = taskPanel_->contentSize();
    fishIcon_ = taskPanel_->add(Sprite::create(), {.at = panel.at({0.25, 0.73})});
    progressLabel_ = taskPanel_->add(ui::bitmapLabel("fonts/renwu.fnt", ""), {.at = panel.at({0.73, 0.62})});
    // The label is still empty here; the limit is meant for the texts that setTaskInfo() puts in
    // later.
    progressLabel_->shrinkToFit(panel.width * 0.4F);
    rewardLabel_ = taskPanel_->add(ui::paragraph("", {.font = "fonts/renwu.fnt"}), {.at = panel.at({0.64, 0.25})});
    rewardLabel_->shrinkToFit(panel.width * 0.58F);
    return true;
}

void GameTaskLayer::setTaskInfo(int fishPicture, int done, int target, std::int64_t gold, std::int64_t tickets) {
    const std::string picture = formatted("fish_encyclopedia_fish_%d.png", fishPicture);
    logLine("resource: %s totalnum: %d", picture, target);
    fishIcon_->setPicture(picture);
    progressLabel_->setText(formatted("%d/%d", done, target));
    // Without tickets the reward is a single line; 500 gold and 20 tickets make two.
    rewardLabel_->setText(formatted("%lld金币", gold) + (tickets != 0 ? formatted("\n%lld奖券", tickets) : ""));
}

void GameTaskLayer::showTask() {
    // A repeated call returns here, or a panel already on show would jump back to its folded size
    // and pop up again.
    if (std::exchange(wanted_, true)) return;
    // Stopping a shrink also drops its last step, which would hide the panel just called back.
    taskPanel_->stopAllActions();
    taskPanel_->place({.scale = foldedScale, .opacity = 0, .visible = true});
    taskPanel_->run(act::together(act::fadeIn(0.1F), act::scaleTo(0.3F, shownScale)));
}

void GameTaskLayer::hideTask() {
    if (!std::exchange(wanted_, false)) return;
    taskPanel_->stopAllActions();
    taskPanel_->run(act::sequence(act::together(act::fadeOut(0.1F), act::scaleTo(0.3F, foldedScale)),
                                  act::call([this] { taskPanel_->setVisible(false); })));
}
