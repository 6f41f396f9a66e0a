// What the loading scene and the login scene share: the title picture, forgetting the last player, and the way from
// an accepted login to the lobby.
#pragma once

#include "ui/dialogs/CommonDialog.h"

struct BaseHttpObject;

class EntranceScene : public CommonScene, public CommonDialogDelegate {
public:
    void onEnter() override;

protected:
    static constexpr const char* loginFailed = "登录失败";

    void addTitleArt();
    Sprite* title() const { return title_; }
    Vec2 titlePlace() const { return contentSize().at({0.5, 0.6}); }

    /// An accepted login or registration asks for the configuration, which in turn opens the lobby.
    void didLogIn(const BaseHttpObject& reply, const char* failure = loginFailed);
    /// True when the lobby takes over.
    bool didGetConfiguration(const BaseHttpObject& reply);
    virtual void showFailure(std::string message) = 0;

    /// Whichever dialog has one of these scenes as its delegate ends the game.
    void clickedButtonAtIndex(CommonDialog* dialog, int index) override;

private:
    Sprite* title_ = nullptr;
};
