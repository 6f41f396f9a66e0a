/*
 * Draws by chance which of the touched fish are caught, the dearer ones less often.
 */
#include "game/Odds.h"

#include <algorithm>

namespace server {

std::vector<Fish> caughtByNet(const std::vector<Fish>& touched, Random& random) {
    std::vector<Fish> caught;
    for (const Fish& fish : touched) {
        const double worth = fish.species->multiplier + fish.species->blast;
        // If payback were 0.9, a fish worth 10 that is one of two touched would have a chance of
        // 0.9 / 10 / 2 = 0.045.
        if (random.chance(catalog().payback / worth / static_cast<double>(touched.size()))) caught.push_back(fish);
    }
    return caught;
}

std::vector<Fish> caughtByBlast(std::vector<Fish> touched, int blast, Random& random) {
    std::erase_if(touched, [](const Fish& fish) { return fish.species->blast > 0; });
    std::stable_sort(touched.begin(), touched.end(),
                     [](const Fish& a, const Fish& b) { return a.species->multiplier < b.species->multiplier; });

    std::vector<Fish> caught;
    double left = blast;
    for (const Fish& fish : touched) {
        // left shrinks whether or not the fish is caught. A blast of 50 over multipliers 20 and 40
        // gives 50 / 20, a certain catch, then 30 / 40 = 0.75.
        if (random.chance(left / fish.species->multiplier)) caught.push_back(fish);
        left -= fish.species->multiplier;
    }
    return caught;
}

}  // namespace server
