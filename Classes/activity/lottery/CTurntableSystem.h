// The lottery: eight prize boxes in a ring around a start button. A light runs round the ring while the server draws,
// then slows down and stops on the prize. The lobby owns the board and hands it the server's replies.
#pragma once

#include "ui/dialogs/CUiBaseDialog.h"
#include "ui/dialogs/CommonDialog.h"

class PrizeBox;

class CTurntableSystem : public CUiBaseDialog, public CommonDialogDelegate {
public:
    static CTurntableSystem* create() { return make<CTurntableSystem>(); }
    CTurntableSystem() : CUiBaseDialog({770, 630}, "") {}

    /// The number on a box's icon; 0 when there is no such box.
    static int getReward(int index);
    /// Tells the player, over the lobby, what the last draw won.
    static void announcePrize();

    /// With true, the light heads for the box of the global state's last draw.
    void winningDataIsBack(bool arrived);
    /// No result will come: the light stays where it is, and the player may try again.
    void abandonDraw();
    void showFreeDraws();

    void setStartButtonIsEnable(bool enabled) { startButton_->setEnabled(enabled); }
    /// Has the light take its next step after that many seconds.
    void runTurntableGet(float interval) { scheduleOnce(&CTurntableSystem::runAct, interval); }
    void changeBox(int index, bool lit);

private:
    /// The last stretch of a run, from the result to the stop.
    struct RunOut {
        int steps;
        int taken = 0;
    };

    void initUI() override;
    void onExit() override;
    void addBoxes(Node* board);
    void addSidePanel(Node* board);

    void runPlay();
    void askBeforePaying();
    void clickedButtonAtIndex(CommonDialog* dialog, int index) override;
    void startWinning();
    void obButtonRecordClicked();

    void startLight();
    void runAct(float elapsed);
    void moveLight();
    void lightOnly(std::optional<int> index);
    void stopLight();
    void awardDialog();

    std::vector<PrizeBox*> boxes_;
    Button* startButton_ = nullptr;
    Label* freeDraws_ = nullptr;
    /// From the result until the prize is announced.
    std::optional<RunOut> runOut_;
};
