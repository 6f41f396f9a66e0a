#include "game/Sea.h"

#include "game/Shoals.h"

namespace server {
namespace {

// Shoals come the faster the emptier the water is. A fixed head count would send them in waves.
constexpr Millis shortestShoalInterval = 200;
constexpr int fewFish = 34;  // including those about to enter
constexpr Millis intervalPerExtraFish = 45;
constexpr Millis headStart = 15 * oneSecond;
constexpr Millis firstFormationAfter = 75 * oneSecond;
constexpr Millis formationInterval = 130 * oneSecond;
constexpr Millis lullBeforeFormation = 2 * oneSecond;
constexpr float giantLength = 190;
constexpr int mostGiants = 3;

bool isGiant(const Species& species) {
    return species.length >= giantLength;
}

}  // namespace

Sea::Sea(Random& random)
    : random_{random}, formations_{random.between(0, 99)}, untilFormation_{headStart + firstFormationAfter} {
    for (Millis time = 0; time < headStart; time += tickLength) tick();
}

Sea::News Sea::tick() {
    if (frozenFor_ > 0) {
        frozenFor_ -= tickLength;
        return {};
    }
    const bool formationComing = restock();
    return {swim(), formationComing};
}

void Sea::remove(int fishId) {
    std::erase_if(swimming_, [&](const Fish& fish) { return fish.id == fishId; });
}

// Returns whether a formation has set out.
bool Sea::restock() {
    if (parading_ && !approaching_.empty()) return false;

    untilShoal_ -= tickLength;
    untilFormation_ -= tickLength;
    parading_ = untilFormation_ <= 0;
    if (parading_) {
        approaching_ = makeFormation(formations_++, random_);
        untilFormation_ = formationInterval;
    } else if (untilShoal_ <= 0 && untilFormation_ > lullBeforeFormation) {
        const auto shoal = makeShoal(chooseSpecies(), random_);
        approaching_.insert(approaching_.end(), shoal.begin(), shoal.end());
        const Millis extraFish = std::max<Millis>(std::ssize(approaching_) + std::ssize(swimming_) - fewFish, 0);
        untilShoal_ = shortestShoalInterval + extraFish * intervalPerExtraFish;
    }
    return parading_;
}

// For variety, a kind that is already about is less likely to come again, and a giant or a bomb never has a twin.
const Species& Sea::chooseSpecies() {
    std::vector<Fish> about = swimming_;
    about.insert(about.end(), approaching_.begin(), approaching_.end());
    const auto giants =
        std::count_if(about.begin(), about.end(), [](const Fish& fish) { return isGiant(*fish.species); });

    return random_.pick(catalog().species, [&](const Species& species) {
        const bool present =
            std::any_of(about.begin(), about.end(), [&](const Fish& fish) { return fish.species == &species; });
        if (isGiant(species) && giants >= mostGiants) return 0.0;
        if (present && (isGiant(species) || species.blast > 0)) return 0.0;
        return species.weight * (present ? 0.35 : 1.0);
    });
}

// Returns those that have entered.
std::vector<Fish> Sea::swim() {
    for (auto* group : {&approaching_, &swimming_}) {
        for (Fish& fish : *group) fish.position = fish.positionIn(static_cast<float>(tickLength) / oneSecond);
        std::erase_if(*group, std::mem_fn(&Fish::isGone));
    }

    std::vector<Fish> entered;
    std::copy_if(approaching_.begin(), approaching_.end(), std::back_inserter(entered), std::mem_fn(&Fish::isInView));
    std::erase_if(approaching_, std::mem_fn(&Fish::isInView));
    for (Fish& fish : entered) {
        fish.id = ++lastId_;
        swimming_.push_back(fish);
    }
    return entered;
}

}  // namespace server
