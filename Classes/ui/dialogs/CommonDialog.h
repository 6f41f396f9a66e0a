// The game's message box: a title, a message and a row of buttons. Only those buttons are reported to the delegate;
// the close button and the Back key just close it.
#pragma once

#include "ui/Ui.h"

class CommonDialog;

class CommonDialogDelegate {
public:
    /// Called before the dialog closes.
    virtual void clickedButtonAtIndex(CommonDialog* dialog, int index) = 0;

protected:
    ~CommonDialogDelegate() = default;
};

class CommonDialog : public CommonLayer {
public:
    using Titles = std::vector<std::string>;

    static CommonDialog* create(std::string message) { return create("", std::move(message)); }
    /// An empty title shows the usual caption picture.
    static CommonDialog* create(std::string title, std::string message, CommonDialogDelegate* delegate = nullptr) {
        return make<CommonDialog>(std::move(title), std::move(message), Titles{}, delegate);
    }
    /// No titles give one confirm button.
    static CommonDialog* create(std::string message, Titles buttonTitles, CommonDialogDelegate* delegate) {
        return make<CommonDialog>("", std::move(message), std::move(buttonTitles), delegate);
    }
    /// Without this one, a pair of literals would also pass for the two ends of a message.
    static CommonDialog* create(std::string message, std::initializer_list<std::string> buttonTitles,
                                CommonDialogDelegate* delegate) {
        return create(std::move(message), Titles{buttonTitles}, delegate);
    }

    CommonDialog(std::string title, std::string message, Titles buttonTitles, CommonDialogDelegate* delegate);
    bool init() override;

    void setCloseBtnVisible(bool visible) { closeButton_->setVisible(visible); }
    virtual std::string getBtnText(int index) const;
    /// On the running scene, but not on its stack.
    void show();

private:
    void addHeading(Node* panel) const;
    /// Returns the height of the buttons' tops.
    float addButtons(Node* panel);
    ZuGameButton* answerButton(const std::string& title, int index);
    void buttonClick(Control* sender);
    void Close_CallBack() { close(); }

    std::string title_;
    std::string message_;
    Titles buttonTitles_;
    Weak<CommonDialogDelegate> delegate_;
    ZuGameButton* closeButton_ = nullptr;
};
