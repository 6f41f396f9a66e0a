/*
 * Builds the nodes of a row once in the constructor and afterwards rewrites their contents, so
 * that one row can serve one task after another. `fill` has to overwrite everything that depends
 * on the task, or traces of the previous one would stay.
 */
#include "activity/centre/TaskRow.h"

#include "http/records/Rewards.h"

namespace {

constexpr float textLeft = 122;
constexpr float upperLine = 72, lowerLine = 31;
constexpr Colour finishedColour{130, 255, 140};

}  // namespace

// Members are initialised in the order the header declares them, so `plate_` must stay first
// there: the others are added to it.
TaskRow::TaskRow()
    : plate_(add(ui::panel("youjian_kuang.png", {size.width, 105}), {.at = size.centre()})),
      icon_(plate_->add(Sprite::create(), {.at = {60, plate_->height() / 2}})),
      progress_(plate_->add(ui::label("", 22), {.at = {textLeft, upperLine}, .anchor = Anchor::left})),
      rewards_(plate_->add(Node::create(), {.at = {315, upperLine}})) {
    // The text may take 315 - 122 - 8 = 185 before it would run into the rewards.
    progress_->shrinkToFit(rewards_->x() - textLeft - 8);
    plate_->add(ui::label(text("task_desc_item"), 22), {.at = {textLeft, lowerLine}, .anchor = Anchor::left});
    auto* strip =
        plate_->add(ui::panel("touming_di.png", {420, 32}), {.at = {textLeft + 66, lowerLine}, .anchor = Anchor::left});
    description_ = strip->add(ui::label("", 20), {.at = {12, strip->height() / 2}, .anchor = Anchor::left});
    ui::fitToFrame(description_, {strip->width() - 24, 0});
}

void TaskRow::fill(const GameTask& task) {
    icon_->setPicture(formatted("bg_renwu_%02d.png", task.iconType));
    progress_->setText(formatted("%s%ld/%ld", text("task_progress_item"), task.cCount, task.mCount));
    description_->setText(task.isFinished() ? text("task_complete") : task.strDcesr);
    description_->setColour(task.isFinished() ? finishedColour : Colour::white);
    showRewards(task);
    // A row reused while shrunk by a press would otherwise stay shrunk.
    setPressed(false);
}

// Rewards are laid out from the left and a zero amount takes no room: tickets alone start at 0,
// but after gold they start at 140. An amount begins 48 into its slot and is at most 84 wide,
// which leaves 8 before the next slot.
void TaskRow::showRewards(const GameTask& task) {
    constexpr float rewardWidth = 140;
    rewards_->removeAllChildren();
    float x = 0;
    for (const auto& [amount, picture] :
         {std::pair{task.goldReward, "ico_gold_yubi.png"}, {task.ticketReward, "jiangjuan_02.png"}}) {
        if (amount == 0) continue;
        rewards_->add(Sprite::create(picture), {.at = {x + 20, 0}});
        rewards_->add(ui::label(std::to_string(amount), 22, ui::yellow), {.at = {x + 48, 0}, .anchor = Anchor::left})
            ->shrinkToFit(rewardWidth - 56);
        x += rewardWidth;
    }
}
