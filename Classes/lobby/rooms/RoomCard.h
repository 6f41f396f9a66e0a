// One room as the player chooses it: its picture with a swimming fish, its name, how full it is and who may enter.
#pragma once

#include "ui/Ui.h"
#include "ui/widgets/ScrollViewButton.h"

struct Game;

class RoomCard : public ScrollViewButton {
public:
    /// The ticket rooms spell a limit out in full, and mark no room as hot.
    enum class Style { lobby, tickets };

    static RoomCard* create(Style style) { return make<RoomCard>(style); }
    explicit RoomCard(Style style);
    bool init() override;

    void fill(const Game& room);

private:
    int pictureNumber(const Game& room) const;
    std::string limitText(const Game& room) const;

    Style style_;
    Sprite* picture_ = nullptr;
    Label* name_ = nullptr;
    Label* status_ = nullptr;
    Sprite* hotBadge_ = nullptr;
    Label* limit_ = nullptr;
};
