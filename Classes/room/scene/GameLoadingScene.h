// The scene between two rooms. It enters the new one behind a wait; if that fails, it returns to the lobby once the
// player has been told why.
#pragma once

#include "ui/CommonScene.h"
#include "ui/waiting/LoadingLayer.h"

class GameLoadingScene : public CommonScene {
public:
    static GameLoadingScene* create(int roomId) { return make<GameLoadingScene>(roomId); }
    explicit GameLoadingScene(int roomId) : roomId_(roomId) {}
    bool init() override;
    void update(float dt) override;
    void backBottonClick() override {}

private:
    void enterRoom();
    bool showsWaitOrPopup() const;

    int roomId_;
    Weak<LoadingLayer> loadingLayer_;
};
