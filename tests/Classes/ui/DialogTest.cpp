/*
 * Drives dialogs by taps and presses of Back, and checks which of them answer, close or block what
 * lies below. The fixture is itself the delegate, so button indexes collect in `answers`, while
 * presses that no window takes are counted by the blank scene.
 */
#include <gmock/gmock.h>

#include "Classes/support/TestGame.h"
#include "activity/CongratulationsLayer.h"
#include "common/CommonMsgHandler.h"
#include "ui/dialogs/CMessageLayer.h"
#include "ui/dialogs/CUiBaseDialog.h"
#include "ui/dialogs/CommonDialog.h"
#include "ui/waiting/HttpLoadingLayer.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Dialogs : public testing::Test, public CommonDialogDelegate {
protected:
    void clickedButtonAtIndex(CommonDialog* dialog, int index) override {
        // A dialog has to answer while it is still in the scene, before it closes.
        EXPECT_TRUE(dialog->parent());
        answers.push_back(index);
    }
    int backPresses() const { return game.find<BlankScene>()->backPresses; }

    TestGame game;
    std::vector<int> answers;
};

TEST_F(Dialogs, BackClosesWindowsFromTheTopAndStopsAtOneThatMustBeAnswered) {
    ui::showAlert("lowest", this);
    const Retained<CommonDialog> closedButHeld = ui::showMessage("middle");
    ui::showMessage("top");
    // The window is closed but its object lives on, so Back must go by what is open and not by
    // what still exists.
    closedButHeld->close();

    game.back();
    EXPECT_FALSE(game.showsText("top"));
    // The first press closes nothing and the second neither, because only the alert is left and it
    // wants an answer. The scene's count stays at 0, so the alert swallows both.
    game.back().back();
    EXPECT_TRUE(game.showsText("lowest"));
    EXPECT_FALSE(game.shows("guanbi_01.png"));
    EXPECT_EQ(backPresses(), 0);

    // Confirming gives index 0 and removes the alert, so this Back is the first to reach the
    // scene.
    game.tapText(text("btn_title_confirm")).back();
    EXPECT_THAT(answers, ElementsAre(0));
    EXPECT_EQ(backPresses(), 1);
}

TEST_F(Dialogs, OnlyTheBottomButtonsAnswer) {
    const auto open = [this] { ui::openModal(CommonDialog::create("要离开这张桌子吗？", {"确定", "取消"}, this)); };
    open();
    game.saveScreenshot("dialog").tapText("取消");
    open();
    game.tap("guanbi_01.png");
    open();
    game.back();
    // Three dialogs were opened, but the cross and Back close theirs without an answer; the 1 is
    // the cancel button's index.
    EXPECT_THAT(answers, ElementsAre(1));
    EXPECT_FALSE(game.find<CommonDialog>());
}

TEST_F(Dialogs, NothingUnderAWindowReacts) {
    // The -1 cannot be mistaken for a dialog's button index.
    auto* below =
        game.scene()->add(ui::button("anniu_normal.png", [this] { answers.push_back(-1); }), {.at = {100, 100}});
    ui::openModal(CongratulationsLayer::create("获得 500 金币"));
    game.saveScreenshot("congratulations").tap(below);
    EXPECT_THAT(answers, IsEmpty());
    game.tap("btn_queding_01.png").tap(below);
    EXPECT_THAT(answers, ElementsAre(-1));
}

TEST_F(Dialogs, AWindowMayOutliveItsSceneAndADialogItsDelegate) {
    struct Asker : Node, CommonDialogDelegate {
        void clickedButtonAtIndex(CommonDialog*, int index) override { setTag(index); }
    };
    Retained<CommonDialog> survivor = ui::showMessage("held");
    ui::showMessage("dies with the scene");
    Stage::get().replaceScene(make<BlankScene>());
    game.step();
    // Lets go of the window only after its scene has been replaced.
    survivor = nullptr;

    // Nothing here retains the delegate, so the dialog's button is pressed with nobody left to
    // tell.
    ui::showAlert("orphan", make<Asker>());
    game.tapText(text("btn_title_confirm"));
    EXPECT_FALSE(game.find<CommonDialog>());
}

TEST_F(Dialogs, TheMessageBoxCallsBackOnlyForOk) {
    for (const char* button : {"guanbi_01.png", "btn_queding_01.png"}) {
        game.scene()->add(CMessageLayer::create("密码错误", [this] { answers.push_back(0); }));
        game.saveScreenshot("message").tap(button);
        EXPECT_FALSE(game.find<CMessageLayer>());
    }
    // Two boxes were shown, one closed by the cross and one by OK, and only the second called
    // back.
    EXPECT_THAT(answers, ElementsAre(0));
}

TEST_F(Dialogs, TheLargeFrameFillsTheWindowWithoutASizeAndNeedsNoTitle) {
    // A width of 0 is enough: the height of 300 gives way to the window's as well.
    EXPECT_EQ(ui::openModal(make<CUiBaseDialog>(Size{0, 300}, ""))->contentSize(), windowSize());
    game.tap("guanbi_01.png");
    EXPECT_FALSE(game.find<CUiBaseDialog>());
}

TEST_F(Dialogs, TheWebWaitEndsWithAllItsRepliesAnErrorOrAMinute) {
    using enum HttpCommondCode;
    // Delivers one reply, runs a frame and tells whether the wait is still on screen.
    const auto waitsAfter = [this](HttpCommondCode code, int ret) {
        CommonMsgHandler::sharedMsgHandler()->addHttpEvent(code, ret);
        return game.step().find<HttpLoadingLayer>() != nullptr;
    };
    ui::waitForReplies(game.scene(), {Login, Configuration});
    EXPECT_TRUE(waitsAfter(Login, 0));
    // An error in a reply that nobody waits for changes nothing.
    EXPECT_TRUE(waitsAfter(Bag, -2));
    EXPECT_FALSE(waitsAfter(Configuration, 0));

    ui::waitForReplies(game.scene(), {Login, Configuration});
    // An awaited reply that fails ends the wait at once, though `Configuration` is still due.
    EXPECT_FALSE(waitsAfter(Login, -2));

    ui::waitForReplies(game.scene(), {Login});
    // The wait is still there after 59 seconds and gone after the 60th.
    EXPECT_TRUE(game.advance(59, 1).find<HttpLoadingLayer>());
    EXPECT_FALSE(game.advance(1).find<HttpLoadingLayer>());
}

}  // namespace
