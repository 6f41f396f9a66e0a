/*
 * Plays the game from outside, through its own singletons and simulated mouse input, and tells
 * where it is by the type of the running scene. Nothing is remembered between calls. The finger
 * that openFire puts down stays there, moved by sweep, until leaveRoom lifts it, and leaveRoom
 * needs the table's scene to be running.
 */
#include "play/Angler.h"

#include "common/CommonGlobal.h"
#include "engine/input/SimulatedInput.h"
#include "engine/io/Store.h"
#include "http/HttpUtils.h"
#include "lobby/FishLobbyScene.h"
#include "lobby/login/LoginAndRegistScene.h"
#include "proxy/PriorEnterRoomSocketProxy.h"
#include "room/scene/FishGameScene.h"

namespace bench::angler {
namespace {

constexpr int firstRoom = 1;

template <class T>
T* running() {
    return dynamic_cast<T*>(Stage::get().runningScene());
}

Vec2 mouseAt(double shareOfWidth) {
    return Window::get().toMouse(windowSize().at({shareOfWidth, 0.5}));
}

}  // namespace

Place place() {
    if (running<FishGameScene>()) return Place::table;
    if (running<FishLobbyScene>()) return Place::lobby;
    return running<LoginAndRegistScene>() ? Place::loginPage : Place::elsewhere;
}

void logIn() {
    Store::get().set(showEffectKey, true);
    HttpUtils::sharedHttpUtils()->QiHuSDKLoginRequest("angler", "the-store's-token");
}

void enterRoom(std::optional<int> port) {
    CommonGlobal* global = CommonGlobal::getInstance();
    // With a port, the list of servers shrinks to this one entry; without, it stays as it was.
    if (port) {
        GameRoomServerObject list;
        list.servers = {{.host = "127.0.0.1", .port = *port, .game_id = firstRoom}};
        global->setGameRoonServer(list);
    }
    PriorEnterRoomSocketProxy::getInstance()->CheckRoom(firstRoom, global->getLoginProt().player_id);
}

void openFire() {
    simulate::pressMouse(mouseAt(0.5));
}

void sweep() {
    // Follows the engine's clock, so the path does not depend on how fast frames are made. The
    // finger stays between 0.1 and 0.9 of the width and returns about every 6.3 seconds.
    const std::chrono::duration<double> time = Clock::get().steadyTime().time_since_epoch();
    simulate::moveMouse(mouseAt(0.5 + 0.4 * std::sin(time.count())));
}

void leaveRoom() {
    simulate::releaseMouse(mouseAt(0.5));
    running<FishGameScene>()->returnToLobby();
}

}  // namespace bench::angler
