// The login scene's registration page. The scene checks what is entered here.
#pragma once

#include "lobby/login/LoginPage.h"

class RegistLayer : public LoginPage {
public:
    static RegistLayer* create(LoginAndRegistScene* scene) { return make<RegistLayer>(scene); }
    using LoginPage::LoginPage;
    bool init() override;

private:
    void addForm();
    void onButtonRandom();
    /// Cancel.
    void onButtonCancle();
    void onButtonRegisterLogin();

    EditBox* account_ = nullptr;
    EditBox* password_ = nullptr;
    EditBox* repeatedPassword_ = nullptr;
    EditBox* nickname_ = nullptr;
};
