// The rows of a match's ranking and of the lobby's rank boards. They travel in their replies; nothing keeps them.
#pragma once

#include <vector>

#include "http/records/BaseHttpObject.h"

struct MatchRank {
    void setJsonValue(const Json& json);

    std::int64_t player_id = 0;
    std::int64_t pic_id = 0;
    std::string nick_name;
    std::int64_t coin = 0;
    /// -1 outside the ranked places.
    int rank = 0;
};

struct MatchRankObject : BaseHttpObject {
    /// Unlike other replies, this one reports success as 1.
    static constexpr int filled = 1;

    /// Anything but an array leaves the rows as they were.
    void setJsonValue(const Json& json);

    std::vector<MatchRank> rows;
};

struct RankInfos {
    void setJsonValue(const Json& json);

    std::int64_t player_id = 0;
    std::int64_t pic_id = 0;
    std::string nick_name;
    std::int64_t value = 0;
    int ranking = 0;
};

/// One board.
struct Ranklist {
    /// Values of `type`.
    static constexpr int wealth = 1, level = 2;

    void setJsonValue(const Json& json);

    std::vector<RankInfos> rankInfos;
    int type = 0;
};

struct RankListObject {
    void setJsonValue(const Json& json);

    int ret = 0;
    std::vector<Ranklist> content;
};

struct AllRankListObject : BaseHttpObject {
    RankListObject boards;
};
