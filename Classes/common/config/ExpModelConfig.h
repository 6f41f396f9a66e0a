// The table of player levels. The screen that lists them makes one.
#pragma once

#include <cstdint>
#include <vector>

struct ExpModel {
    int exp = 0;
    /// The gold that reaching the level pays.
    std::int64_t golden = 0;
    int level = 0;
};

class ExpModelConfig {
public:
    bool init();

    /// In file order.
    std::vector<ExpModel> getExpModelList() const { return levels_; }

private:
    std::vector<ExpModel> levels_;
};
