// The layer on which a table is played: the sea floor, the four seats, the player's shots and what a catch looks
// like. It also watches for a silent server and an idle player. The room scene owns it, below the HUD.
#pragma once

#include "activity/SecKillLayer.h"
#include "engine/core/Clock.h"
#include "room/table/ConnonLayer.h"
#include "ui/dialogs/CommonDialog.h"

namespace ecs {
class World;
}
namespace org::gameserver::prot {
class EnterTableProt;
class PlayerSeat;
class PlayerUpdate;
class SkinInfo;
}  // namespace org::gameserver::prot
class BoardLabel;
class CollidDetectionSystemDelegate;
class FishGameScene;
class GameUILayer;
class InputSystemDelegate;

/// Whatever names a seat that the table does not have is ignored.
class FishGameLayer : public Layer, public CommonDialogDelegate, public SecKillLayerDelegate {
public:
    using EnterTableProt = org::gameserver::prot::EnterTableProt;
    using PlayerSeat = org::gameserver::prot::PlayerSeat;

    /// The layer's windows, each open at most once. The shop is a child of the scene.
    enum Tag { lowGoldTag = 101, goldCapTag = 102, flashSaleTag = 103, shopTag = 104 };

    static FishGameLayer* create(ecs::World* world, const EnterTableProt& table) {
        return make<FishGameLayer>(world, table);
    }
    FishGameLayer(ecs::World* world, const EnterTableProt& table);
    bool init() override;

    /// Makes the player's own bullets; without one the player cannot fire.
    void setInputDelegate(InputSystemDelegate* delegate) { inputDelegate_ = delegate; }
    void setGameUILayer(GameUILayer* hud) { gameUILayer_ = hud; }
    /// With one, the layer shows the collision shapes in place of the sea floor.
    void setCollidDetectionSystemDelegate(CollidDetectionSystemDelegate* delegate);

    // The seats, counted clockwise from the bottom right.

    void updatePlayerSeat(int seat, const PlayerSeat& player);
    void updatePlayer(int seat, const org::gameserver::prot::PlayerUpdate& update);
    void updatePlayerSkin(int seat, const org::gameserver::prot::SkinInfo& skin);
    /// Makes it the player's own, and points it out.
    void setSeatNum(int seat);
    const std::vector<int>& getValidBattery() const { return validBatteries_; }

    // Shots.

    /// Another seat's.
    void shoot(std::int64_t playerId, int seat, int level, Vec2 target);
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch&) override { touching_ = false; }
    void onTouchCancelled(const Touch&) override { touching_ = false; }

    // Answers to the layer's offers.

    void clickedButtonAtIndex(CommonDialog* dialog, int index) override;
    void SecKillBtnClick(SecKillLayer* offer, bool buys) override;

    // Effects. Each removes itself.

    void createGettingGold(int seat, Vec2 at, std::int64_t gold, int rate, int modelId);
    /// A shower of tickets.
    void createGettingTicket_TypeA(int seat, Vec2 at, int tickets);
    /// One large ticket that whirls to the middle first.
    void createGettingTicket_TypeB(int seat, Vec2 at, int tickets);
    /// Announces a formation and changes the sea floor.
    void createCutScene(float duration);
    /// One blast's lightning, from where it began to each fish that it caught.
    void strikeLightning(Vec2 from, const std::vector<Vec2>& to);
    void setNotice(const std::string& notice);

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    /// The fish, bullets and nets lie between the sea floor and the cannons.
    enum Z { cannonZ = 4, coinZ = 5, amountZ = 6, tipZ = 7, aboveTipZ = 8 };

    static constexpr std::array seaFloors{"ditu001.png", "ditu002.png", "ditu003.png"};

    void initBottombar();
    void addIdleTip();
    void setBackGroundImg(std::string_view picture);
    ConnonLayer* cannonAt(int seat) const;
    FishGameScene* room() const;

    void sendHeartBeat();
    void countDown();

    void checkTouchStatus();
    bool isShotDue() const;
    std::int64_t ownGold() const;
    void fire();

    void showLowGoldDialog();
    void showGoldCapDialog();
    void moveToRicherRoom();
    /// Offers the flash sale, if it is due.
    void checkSecKill(const PlayerSeat& player);

    ecs::World* world_;
    std::vector<int> validBatteries_;
    /// A shot costs its cannon level times this.
    int roomRate_;
    InputSystemDelegate* inputDelegate_ = nullptr;
    CollidDetectionSystemDelegate* collisionDebugDelegate_ = nullptr;
    GameUILayer* gameUILayer_ = nullptr;

    std::array<ConnonLayer*, 4> cannons_{};
    int ownSeat_ = 0;
    bool touching_ = false;
    Vec2 touchPoint_;
    Clock::SteadyTime lastShotTime_ = Clock::get().steadyTime();

    GridNode* grid_ = nullptr;
    Sprite* background_ = nullptr;
    std::size_t backgroundIndex_ = 0;
    BoardLabel* noticeBoard_ = nullptr;

    int idleSeconds_ = 0;
    NineSlice* idleTipBox_ = nullptr;
    Label* idleTipLabel_ = nullptr;
};
