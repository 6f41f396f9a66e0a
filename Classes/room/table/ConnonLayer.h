// One seat at the table ("connon" is cannon): the cannon on its base, the buttons that change its level, and the
// panel with its player. The play layer owns four.
#pragma once

#include "ui/Ui.h"

enum class ConnonPosition { topLeft, topRight, bottomLeft, bottomRight };
enum class ConnonStatus { empty, own, other };

class ConnonLayer : public Layer {
public:
    static constexpr Size size{414, 82};

    static ConnonLayer* create() { return make<ConnonLayer>(); }
    bool init() override;

    void setConnonPosition(ConnonPosition corner);
    void setConnonStatus(ConnonStatus status);
    /// A skin without pictures of its own is the plain one.
    void setSkin(int skin);
    bool isAtTop() const { return corner_ == ConnonPosition::topLeft || corner_ == ConnonPosition::topRight; }

    // The player.

    void setNickname(const std::string& nickname) { nicknameLabel_->setText(nickname); }
    void setGoldNum(std::int64_t gold) { goldLabel_->setText(std::to_string(gold)); }
    void setLevel(int level) { levelLabel_->setText(std::to_string(level)); }
    void setVipLevel(int level);
    void setIconId(int avatar);

    // The cannon. A "battery" is a cannon level, and that is also the cannon's id.

    void setValidBattery(std::vector<int> levels) { validBatteries_ = std::move(levels); }
    /// Shows what a shot costs. A level that the room does not allow leaves the cannon at the one that it has.
    void setConnonLevel(int level, int multiplier);
    /// 0 when the room allows none.
    int getConnonId() const;

    /// The point about which the barrel turns, in the widget's space.
    Vec2 getConnonPosition() const { return base_->position() + base_->centre(); }
    /// The same point in the parent's space.
    Vec2 muzzle() const { return position() + getConnonPosition(); }
    /// The point is in the parent's space. The pivot itself leaves the barrel as it is.
    void setConnonDirectionByShootPoint(Vec2 point);
    void setConnonAnimation(float duration);

private:
    void addPanel();
    void addCannon();
    ZuGameButton* addLevelButton(ControlHandler onClick);

    void layOut();
    void layOutPanel();
    void layOutCannon();
    void setConnonImg();
    std::string skinPicture(std::string_view name) const;

    void connonSubReact() { stepLevel(-1); }
    void connonPlusReact() { stepLevel(1); }
    void stepLevel(int step);

    ConnonPosition corner_ = ConnonPosition::bottomRight;
    ConnonStatus status_ = ConnonStatus::empty;
    int skin_ = 0;
    std::vector<int> validBatteries_;
    std::ptrdiff_t levelIndex_ = 0;

    Sprite* infoPanel_ = nullptr;
    ZuGameButton* avatarButton_ = nullptr;
    Sprite* vipIcon_ = nullptr;
    Label* vipLabel_ = nullptr;
    Sprite* levelIcon_ = nullptr;
    Label* levelLabel_ = nullptr;
    Label* nicknameLabel_ = nullptr;
    Label* goldLabel_ = nullptr;

    Sprite* base_ = nullptr;
    ZuGameButton* minusButton_ = nullptr;
    ZuGameButton* plusButton_ = nullptr;
    Sprite* barrel_ = nullptr;
    Sprite* flame_ = nullptr;
    Sprite* middleButton_ = nullptr;
    Label* cannonLevelLabel_ = nullptr;

    /// Blinks in place of all the above while the seat is empty.
    Sprite* seatGlow_ = nullptr;
};
