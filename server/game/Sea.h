// The fish of one table: it keeps the water well stocked, and now and then sends a formation through. The Table
// owns it.
#pragma once

#include <vector>

#include "base/Clock.h"
#include "base/Random.h"
#include "game/Fish.h"

namespace server {

constexpr Millis tickLength = 50;

class Sea {
public:
    struct News {
        std::vector<Fish> entered;
        bool formationComing = false;
    };

    // Starts out full.
    explicit Sea(Random& random);

    News tick();

    const std::vector<Fish>& fish() const { return swimming_; }
    void remove(int fishId);

    void freeze(Millis duration) { frozenFor_ = duration; }
    Millis frozenFor() const { return frozenFor_; }

private:
    bool restock();
    const Species& chooseSpecies();
    std::vector<Fish> swim();

    Random& random_;
    std::vector<Fish> approaching_;  // clients hear of these only when they reach the edge
    std::vector<Fish> swimming_;
    int lastId_ = 0;
    int formations_;
    bool parading_ = false;
    Millis untilShoal_ = 0;
    Millis untilFormation_;
    Millis frozenFor_ = 0;
};

}  // namespace server
