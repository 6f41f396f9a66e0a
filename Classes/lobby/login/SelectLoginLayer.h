// The login scene's first page: one button, which logs in through the store channel.
#pragma once

#include "lobby/login/LoginPage.h"

class SelectLoginLayer : public LoginPage {
public:
    static SelectLoginLayer* create(LoginAndRegistScene* scene) { return make<SelectLoginLayer>(scene); }
    using LoginPage::LoginPage;
    bool init() override;

private:
    void onButtonClick();
};
