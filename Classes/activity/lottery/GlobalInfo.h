// The path of the lottery's light, which outlives the board.
#pragma once

#include <vector>

class GlobalInfo {
public:
    static GlobalInfo* getInstance() {
        static GlobalInfo instance;
        return &instance;
    }

    /// The indices of the boxes ("gezi"), in the order in which the light visits them.
    const std::vector<int>& get_gizilist() const { return gizilist_; }
    void set_gizilist(std::vector<int> boxes) { gizilist_ = std::move(boxes); }

    /// The place on that path which the light visits next.
    int fnum = 0;

private:
    std::vector<int> gizilist_;
};
