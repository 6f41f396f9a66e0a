// The login: through the store channel, with an account, as a guest, or by registering. Its pages only collect what
// the player enters; the scene checks it, asks the server and waits.
#pragma once

#include "lobby/login/EntranceScene.h"

class HttpLoadingLayer;

class LoginAndRegistScene : public EntranceScene {
public:
    enum class Page { storeChannel, account, registration };

    static LoginAndRegistScene* create() { return make<LoginAndRegistScene>(); }
    bool init() override;
    void onEnter() override;

    void showPage(Page page);
    void selectAccountLoginLayer() { showPage(Page::account); }

    /// With `isHashed`, the password is a stored digest.
    void accountLogin(const std::string& name, const std::string& password, bool isHashed);
    /// As a guest, under the device's code.
    void quickLogin(bool isHashed = false, const std::string& password = {});
    void registAndLogin(const std::string& account, const std::string& password, const std::string& repeatedPassword,
                        const std::string& nickname);
    /// The store channel's kit asks for the login, and sends the request itself.
    void QiHuLogin();
    void ThirdLogin();

private:
    void addDecoration();
    void addCornerButtons();
    void logInAutomatically();
    void waitForLobby();

    void setting_callback();
    void help_callback();
    void didGetHttpData(const BaseHttpObject& reply);
    void showFailure(std::string message) override;
    void backBottonClick() override;

    SwitchLayer* pages_ = nullptr;
    Weak<HttpLoadingLayer> wait_;
};
