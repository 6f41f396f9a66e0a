/*
 * Runs a prize draw on a ring of eight boxes, with a light that circles until it stops on the box
 * the server has drawn. `startWinning` starts the light and sends the request. `winningDataIsBack`
 * sets `runOut_`, which says how many more steps to take, and `runAct` then slows the light until
 * `stopLight` hands over to `awardDialog`. A set `runOut_` means that a prize has arrived and is
 * still to be announced. The light's position, `fnum`, is kept in the shared `GlobalInfo` and not
 * in the board.
 */
#include "activity/lottery/CTurntableSystem.h"

#include <array>

#include "activity/lottery/GlobalInfo.h"
#include "activity/lottery/PrizeBox.h"
#include "activity/lottery/WinnersTicker.h"
#include "common/CommonGlobal.h"
#include "http/HttpUtils.h"
#include "shop/mall/MallLayer.h"
#include "ui/waiting/HttpLoadingLayer.h"
#include "ui/widgets/MyCheckBox.h"

namespace {

/// Clockwise from the top left. The server counts them from 1.
constexpr std::array<Zp_BoxData, 8> prizes{{{20, "turntable/icon_20wanjiangquan.png", -1, 1},
                                            {5888, "turntable/icon_5888jinbi.png", 0, 1},
                                            {2000, "turntable/icon_2000jiangquan.png", 1, 1},
                                            {4000, "turntable/icon_4000jinbi.png", 1, 0},
                                            {3000, "turntable/icon_3000jiangquan.png", 1, -1},
                                            {2888, "turntable/icon_2888jinbi.png", 0, -1},
                                            {5000, "turntable/icon_5000jiangquan.png", -1, -1},
                                            {10, "turntable/icon_10dianhuaka.png", -1, 0}}};
constexpr int boxCount = prizes.size();

constexpr Vec2 ringCentre{245, 245};
constexpr float boxPitch = 140;

constexpr int drawCost = 5000;
// Both dialogs report to the same `clickedButtonAtIndex`, which tells them apart by these tags, so
// the tags must differ.
constexpr ui::Modal payQuestion{.z = 1100, .tag = 9550}, shopQuestion{.z = 1102, .tag = 9551};

constexpr float fastStep = 0.02F;
constexpr int lapsAfterResult = 6;
constexpr float awardDelay = 1;

// Picks the pause before the next step from the steps still left: 0.02 down to 30 left, 0.05 down
// to 10, then longer with every step, up to 1. In a run of 47 steps, the first slow pause comes
// with 9 left and is about 0.05 + 0.002 * 37 = 0.124.
float nextStepTime(int taken, int left, float lastStepTime) {
    if (left >= 30) return fastStep;
    if (left >= 10) return 0.05F;
    return std::min(lastStepTime + 0.002F * static_cast<float>(taken), 1.0F);
}

int freeDraws() {
    return CommonGlobal::getInstance()->getFreeWinningTimes()->free;
}

/// Nothing when the server has named a box that the board lacks.
std::optional<int> drawnBox() {
    // The server's 1 to 8 become the indices 0 to 7.
    const int id = CommonGlobal::getInstance()->getTurntableWinning()->id;
    return id >= 1 && id <= boxCount ? std::optional{id - 1} : std::nullopt;
}

}  // namespace

int CTurntableSystem::getReward(int index) {
    // The index counts from 0, unlike the server's numbers; one outside the board is worth 0.
    return index >= 0 && index < boxCount ? prizes[index].value : 0;
}

void CTurntableSystem::announcePrize() {
    ui::showMessage(CommonGlobal::getInstance()->getTurntableWinning()->msg, {.z = ui::z::alert});
}

// The board.

void CTurntableSystem::initUI() {
    add(ui::dimmer(200));
    auto* board = add(Sprite::create("turntable/bg_choujiangdakuang.png"), {.at = ui::windowCentre()});
    addBoxes(board);
    startButton_ = board->add(Button::create("turntable/btn_kaishichoujiang.png"), {.at = ringCentre});
    startButton_->onClick({this, &CTurntableSystem::runPlay});
    addSidePanel(board);
    // The picture's top holds only the title, so the corner of the frame is lower than its own.
    ui::addCloseButton(board, {this, &CTurntableSystem::obButtonExitClicked})
        ->setPosition({board->width() - 20, board->height() - 72});
}

void CTurntableSystem::onExit() {
    // Closed before its light came to rest: the prize is won all the same. A lobby that is leaving tells nothing.
    if (runOut_ && parent()->isOnStage()) {
        // Cleared first, so that the same prize cannot be announced again.
        runOut_.reset();
        announcePrize();
    }
    CUiBaseDialog::onExit();
}

void CTurntableSystem::addBoxes(Node* board) {
    std::vector<int> path;
    for (const Zp_BoxData& prize : prizes) {
        // The path is simply 0 to 7, because the prizes are listed in the order in which the light
        // passes them.
        path.push_back(static_cast<int>(boxes_.size()));
        boxes_.push_back(
            board->add(make<PrizeBox>(prize), {.at = ringCentre + Vec2{prize.right, prize.up} * boxPitch}));
    }
    GlobalInfo::getInstance()->set_gizilist(std::move(path));
    lightOnly(0);
}

void CTurntableSystem::addSidePanel(Node* board) {
    board->add(WinnersTicker::create(CommonGlobal::getInstance()->getAllWinningRecord()->records), {.at = {485, 333}});
    freeDraws_ = board->add(ui::label("", 24, ui::yellow), {.at = {672, 288}});
    // Needs the label made just above.
    showFreeDraws();
    board->add(ui::button("turntable/bg_gerenjilu.png", {this, &CTurntableSystem::obButtonRecordClicked}),
               {.at = {540, 225}});
}

void CTurntableSystem::showFreeDraws() {
    freeDraws_->setText(std::to_string(freeDraws()));
}

void CTurntableSystem::changeBox(int index, bool lit) {
    if (index >= 0 && index < boxCount) boxes_[index]->setLit(lit);
}

void CTurntableSystem::obButtonRecordClicked() {
    HttpUtils::sharedHttpUtils()->getPlayerWinningRecord(0);
    ui::waitForReplies(parent(), {HttpCommondCode::OwnWins});
}

// A draw.

void CTurntableSystem::runPlay() {
    // The question comes up only when the draw would cost coins and the player has not turned it
    // off.
    if (freeDraws() < 1 && CommonGlobal::getInstance()->getWinningTipsStatus()) {
        askBeforePaying();
    } else {
        startWinning();
    }
}

void CTurntableSystem::askBeforePaying() {
    auto* question = add(CommonDialog::create(text("winning_ask"), {text("btn_title_confirm")}, this),
                         {.z = payQuestion.z, .tag = payQuestion.tag});
    ui::addAskAgainBox(question, [](bool asks) { CommonGlobal::getInstance()->setWinningTipsStatus(asks); });
}

void CTurntableSystem::clickedButtonAtIndex(CommonDialog* dialog, int /*index*/) {
    if (dialog->tag() == payQuestion.tag) startWinning();
    if (dialog->tag() == shopQuestion.tag) MallLayer::open();
}

void CTurntableSystem::startWinning() {
    // A free draw needs no coins. Otherwise fewer than 5000 lead to the question about the shop,
    // and neither the light nor the request is started.
    if (freeDraws() < 1 && CommonGlobal::getInstance()->getLoginProt().coin < drawCost) {
        ui::openModal(CommonDialog::create(text("msg_go_mall"), {text("btn_title_confirm")}, this), shopQuestion);
        return;
    }
    // The light circles at full speed while the answer is on its way, as nothing yet says where to
    // stop.
    startLight();
    HttpUtils::sharedHttpUtils()->getWinning();
}

// Called with the outcome of the request. The count of free draws is refreshed in either case, but
// a run-out is planned only if the data arrived.
void CTurntableSystem::winningDataIsBack(bool arrived) {
    showFreeDraws();
    runOut_.reset();
    if (!arrived) return;

    // This board may be younger than the request, and at rest.
    startLight();
    // Set after `startLight`, which clears it. The steps are six laps plus the way from `fnum` to
    // the drawn box: for box 3 and an `fnum` of 5 that is 48 + 3 + 1 - 5 = 47, and the 47th step
    // lights (5 + 46) % 8 = 3. The 1 is there because the first step lights `fnum` itself. With no
    // valid box the light heads for box 0, and `stopLight` then puts it out.
    runOut_ = {.steps = lapsAfterResult * boxCount + drawnBox().value_or(0) + 1 - GlobalInfo::getInstance()->fnum};
}

// Stops the light where it stands and makes the button usable again, with no announcement.
void CTurntableSystem::abandonDraw() {
    unschedule(&CTurntableSystem::runAct);
    setStartButtonIsEnable(true);
}

void CTurntableSystem::awardDialog() {
    setStartButtonIsEnable(true);
    // Tells `onExit` that nothing is left to announce.
    runOut_.reset();
    announcePrize();
}

// The light.

void CTurntableSystem::startLight() {
    runOut_.reset();
    setStartButtonIsEnable(false);
    runTurntableGet(0);
}

// Takes one step and plans the next. Without a `runOut_` this goes on at full speed with no end;
// with one, the step just taken is counted, and the last one plans no further step.
void CTurntableSystem::runAct(float elapsed) {
    moveLight();
    if (!runOut_) return runTurntableGet(fastStep);

    const int left = runOut_->steps - ++runOut_->taken;
    if (left <= 0) return stopLight();
    runTurntableGet(nextStepTime(runOut_->taken - 1, left, elapsed));
}

// Lights the box at `fnum` and then advances it, so between steps `fnum` names the box to be lit
// next and not the one now lit. After 7 it returns to 0.
void CTurntableSystem::moveLight() {
    GlobalInfo* path = GlobalInfo::getInstance();
    lightOnly(path->get_gizilist().at(path->fnum));
    path->fnum = (path->fnum + 1) % boxCount;
}

void CTurntableSystem::lightOnly(std::optional<int> index) {
    // An empty `index` equals no box, so all of them go dark.
    for (int box = 0; box < boxCount; ++box) changeBox(box, box == index);
}

void CTurntableSystem::stopLight() {
    // Better no box than one whose prize the player has not won.
    if (!drawnBox()) lightOnly(std::nullopt);
    // `runOut_` stays set during this delay, so a board closed within it still announces the prize
    // from `onExit`.
    scheduleOnce(&CTurntableSystem::awardDialog, awardDelay);
}
