// The first scene, and the one through which every way back to the login leads. It checks the version with the web
// server and loads the table's pictures; the login scene follows when both are done.
#pragma once

#include "lobby/login/EntranceScene.h"

class LoadingScene : public EntranceScene {
public:
    static LoadingScene* create() { return make<LoadingScene>(); }
    bool init() override;
    void onEnter() override;

    /// The atlases and outlines that a room takes for granted.
    static void loadTableArt();

private:
    void addProgress();
    /// The dots.
    void modifyTip();
    /// The tip.
    void modifyTipTitle();

    void loadAhead();
    void loadResource();
    void didGetHttpData(const BaseHttpObject& reply);
    void didCheckVersion(const BaseHttpObject& reply);
    void completeLoading();

    void showFailure(std::string message) override;
    void backBottonClick() override {}

    bool versionChecked_ = false;
    bool resourcesLoaded_ = false;
    Label* dots_ = nullptr;
    std::size_t dotIndex_ = 0;
    Label* tip_ = nullptr;
    std::size_t tipIndex_ = 0;
};
