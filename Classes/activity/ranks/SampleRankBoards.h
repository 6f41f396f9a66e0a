// The boards of the contests for which the server keeps no ranking. They show sample rows, and no window holds them.
#pragma once

#include "activity/ranks/RankBoard.h"

class SampleRankBoard : public RankBoard {
public:
    bool init() override;

protected:
    SampleRankBoard(int players, std::string nicknameFormat, std::string score = "10000000000000000000");

private:
    int players_;
    std::string nicknameFormat_;
    std::string score_;
};

class CatchDragonLayer : public SampleRankBoard {
public:
    CatchDragonLayer() : SampleRankBoard(9, "CatchDragon_player_nick_%d", "9999999999999999999999") {}
};

class HeroLayer : public SampleRankBoard {
public:
    HeroLayer() : SampleRankBoard(9, "Hero_player_nick_%d", "9999999999999999999999") {}
};

/// "Tu" is to slay.
class TuSharkLayer : public SampleRankBoard {
public:
    TuSharkLayer() : SampleRankBoard(6, "TuShar_player_nick_%d") {}
};

class WeekMasterLayer : public SampleRankBoard {
public:
    WeekMasterLayer() : SampleRankBoard(7, "WeekMaster_player_nick_%d") {}
};

class WhaleHunt : public SampleRankBoard {
public:
    WhaleHunt() : SampleRankBoard(4, "WhaleHunt_player_nick_%d") {}
};
