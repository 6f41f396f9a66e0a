// One player's row in a ranking: avatar, nickname, the ranked value and the place. The match ranks and the lobby's
// boards share it:
//     table->reuseCell<RankRow>(width, "ico_gold_yubi.png")->fill(index, entry);
#pragma once

#include "common/Prelude.h"
#include "engine/widget/TableView.h"

class RankRow : public TableViewCell {
public:
    /// With the gap to the next row.
    static constexpr float pitch = 90;

    struct Entry {
        std::int64_t avatar = 0;
        std::string nickname;
        std::string value;
        /// -1 outside the ranked places.
        int place = 0;
    };

    RankRow(float width, std::string_view valueIcon);

    /// The first row stands out whatever its place: the servers put the player's own there. Returns the row.
    RankRow* fill(int index, const Entry& entry);

private:
    void addPlayer(std::string_view valueIcon);
    void addPlace();

    NineSlice* background_ = nullptr;
    Sprite* avatar_ = nullptr;
    Label* nickname_ = nullptr;
    Label* value_ = nullptr;
    Sprite* medal_ = nullptr;
    Label* placeNumber_ = nullptr;
};
