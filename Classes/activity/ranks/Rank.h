// The rank window, with the wealth board and the level board. The lobby's bottom bar opens it.
#pragma once

#include <array>

#include "http/records/Ranks.h"
#include "ui/CommonLayer.h"

class ServerRankBoard;
class SideTabs;

class Rank : public CommonLayer {
public:
    static Rank* create() { return make<Rank>(); }
    bool init() override;

private:
    /// Shows the board as it was last seen, and asks the server for it again.
    void onButtonTickerClicked(int tab);
    void didGetHttpData(const BaseHttpObject& reply);
    void refreshLists(const RankListObject& data);
    void Close_CallBack() { close(); }

    SideTabs* tabs_ = nullptr;
    std::array<ServerRankBoard*, 2> boards_{};
    SwitchLayer* switcher_ = nullptr;
};
