// The scene of one fishing table. It owns the table's world and advances it, tells the server what the nets touched,
// acts on what the servers say, and leads the player out again. The room-entry sequence builds it.
#pragma once

#include <map>

#include "activity/CongratulationsLayer.h"
#include "common/EventObject.h"
#include "fish/FishProts.pb.h"
#include "http/records/BaseHttpObject.h"
#include "room/models/FishGameData.h"
#include "ui/dialogs/CommonDialog.h"

namespace ecs {
class World;
}
namespace prot = org::gameserver::prot;
class FishGameLayer;
class GameUILayer;
struct MatchRank;

class FishGameScene : public CommonScene,
                      public sigc::trackable,
                      public CommonDialogDelegate,
                      public CongratulationsLayerDelegate {
public:
    /// By seat number.
    using SeatMap = std::map<int, prot::PlayerSeat>;

    /// The windows that the lobby has too keep their tags from there.
    enum Tag {
        playLayerTag = 1,
        hudTag = 2,
        matchRankTag = 1009,
        noticeTag = 1020,
        exitDialogTag = 1025,
        exitGameTag = 1026,
    };

    /// Null when the room's tables do not load, or another room still has them.
    static FishGameScene* create(const prot::EnterTableProt& table) { return make<FishGameScene>(table); }
    explicit FishGameScene(prot::EnterTableProt table);
    ~FishGameScene() override;
    bool init() override;
    void onEnter() override;
    void update(float dt) override;

    const SeatMap& getPlayerSeatMap() const { return seatMap_; }
    ecs::World& world() const { return *world_; }

    // The ways out.

    /// Offers the way to the lobby. If it ignores the Back key, that is the only way on.
    void showExitDialog(const std::string& message, BackKey backKey);
    /// Leaves only the way to the login.
    void showExitGame(const std::string& message);
    void returnToLobby();
    /// Gives up the seat, and takes its gold along.
    void leaveTable();

    void ShowPackage();
    /// Both do nothing, and nothing calls them: the coins of a catch bring their own sound.
    void playWinGoldSound(int /*modelId*/) {}
    void test(float) {}

    void backBottonClick() override;
    void clickedButtonAtIndex(CommonDialog* dialog, int index) override;
    void confirmBtnClick(CongratulationsLayer* popup) override;

private:
    void addSystems();
    void initEnterRoom();
    void listen();
    void reportHits();
    void reportExplosions();
    void didEnterBackground();
    void closeWindows();

    void getEventObject(const EventObject& event);
    /// An empty record for a seat of which nothing is known.
    prot::PlayerSeat& seat(int number);
    ecs::Entity* findFish(int fishId) const;
    void receive(const prot::Heartbeat& heartbeat);
    void receive(const prot::PlayerSeat& player);
    void receive(const prot::PlayerUpdate& update);
    void receive(const prot::PlayerExpUpdate& update);
    void receive(const prot::SkinInfo& skin);
    void receive(const prot::Bullet& bullet);
    void receive(const prot::BulletToFish& bullet);
    void receive(const prot::Fish& fish);
    void receive(const prot::FishCollection& school);
    void receive(const prot::FishResult& result);
    void receive(const prot::ForzenScreen& freeze);
    void receive(const prot::DailyTask& task);
    void receive(const prot::LevelUpInfo& levelUp);
    void receive(const prot::Notice& notice);
    void receive(const prot::RoomDesc& description);
    void receive(const prot::RoomMatchRank& ranks);
    void showMatchRanks(const std::vector<MatchRank>& rows);
    void receive(const prot::KictOut& kick);
    static void playFishTypeSound(int modelId);

    void didGetHttpData(const BaseHttpObject& reply);
    void onLoginReward(const BaseHttpObject& reply);
    void onOnlineReward(const BaseHttpObject& reply);
    void onCodeRedeemed(const BaseHttpObject& reply);
    void onMatchRecords(const BaseHttpObject& reply);
    void showRefusal(const std::string& message);
    CongratulationsLayer* congratulate(const std::string& message, ui::Modal how);

    /// The one that has the entity factory and the tables.
    static inline FishGameScene* current_ = nullptr;

    const prot::EnterTableProt tableState_;
    SeatMap seatMap_;
    /// By player id.
    std::map<std::int64_t, int> skinMap_;
    /// The collision system fills these two during a frame, and the frame's end reports and empties them.
    FishGameData::HitMap hitMap_;
    FishGameData::BombMap bombMap_;
    std::unique_ptr<ecs::World> world_;
    FishGameLayer* playLayer_ = nullptr;
    GameUILayer* hud_ = nullptr;
    /// Once the app has been in the background the table is out of step for good, and the server goes unheard.
    bool stopped_ = false;
};
