/*
 * Lays out groups of fish beyond the table's edge. makeShoal draws a random crossing and a pattern
 * for one species, while makeFormation picks one of four fixed parades. Both give a Course their
 * own vector to fill, and it turns places relative to its heading into positions with one shared
 * velocity, which is what holds the shape. The fish get no id here; Sea numbers them when they
 * come into view.
 */
#include "game/Shoals.h"

#include <array>
#include <numbers>

namespace server {
namespace {

constexpr float fullTurn = 2 * std::numbers::pi_v<float>;
constexpr float paradeSpeed = 85;

// The parades name species by these ids, and Course::add looks them up in the catalog, so a model
// used here has to exist there.
enum Model {
    NeonFry = 1000,
    Damsel = 1001,
    Clownfish = 1002,
    BlueTang = 1003,
    Puffer = 1004,
    Angelfish = 1005,
    Lionfish = 1008,
    Turtle = 1012,
    MantaRay = 1014,
    Swordfish = 1015,
    Hammerhead = 1016,
    WhaleShark = 1017,
    GoldenShark = 1018,
    Orca = 1019,
    GoldenCrab = 1020,
    GoldenKoi = 1021,
    GoldenDragon = 1022,
    BombFish = 1023,
};

// Places fish that share one velocity. A place is {how far behind the start, how far to the left of the course}.
class Course {
public:
    // The heading is scaled to length 1, so start and toward must differ. The vector is held by
    // reference and has to outlive the Course.
    Course(std::vector<Fish>& fish, Point start, Point toward, float speed)
        : fish_{fish}, start_{start}, heading_{(toward - start) * (1 / (toward - start).length())}, speed_{speed} {}

    void add(int model, Point place) const {
        // The heading turned by a quarter. For a heading of {1, 0}, left is {0, 1}, and the place
        // {200, 50} lands at the start plus {-200, 50}.
        const Point left{-heading_.y, heading_.x};
        fish_.push_back({.species = findById(catalog().species, model),
                         .position = start_ - heading_ * place.x + left * place.y,
                         .velocity = heading_ * speed_});
    }

    void addRing(int model, Point centre, float radius, int count) const {
        for (int i = 0; i < count; ++i) {
            const float angle = fullTurn * i / count;
            add(model, centre + Point{std::cos(angle), std::sin(angle)} * radius);
        }
    }

    // Fish 0 is the tip. Fish 1 and 2 share rank 1 on opposite sides, 3 and 4 rank 2, so an odd
    // count gives wings of equal length.
    void addWedge(int model, Point tip, Point step, int count) const {
        for (int i = 0; i < count; ++i) {
            const int rank = (i + 1) / 2;
            add(model, tip + Point{step.x, i % 2 == 0 ? step.y : -step.y} * rank);
        }
    }

    void addFile(int model, Point head, float spacing, int count) const {
        for (int i = 0; i < count; ++i) add(model, head + Point{spacing * i, 0});
    }

private:
    std::vector<Fish>& fish_;
    Point start_;
    Point heading_;
    float speed_;
};

// From beyond one edge to the opposite one. Mostly sideways, which gives a fish the longest time on the table.
std::pair<Point, Point> randomCrossing(float margin, Random& random) {
    const float sign = random.chance(0.5) ? 1 : -1;
    const bool sideways = random.chance(0.75);
    const auto onEdge = [&](float side) {
        // Drawn anew for each end, so a course usually slants instead of running parallel to an
        // edge.
        const float along = random.within(-0.95f, 0.95f);
        return tableCentre + (sideways ? Point{side * (tableCentre.x + margin), along * tableCentre.y}
                                       : Point{along * tableCentre.x, side * (tableCentre.y + margin)});
    };
    return {onEdge(sign), onEdge(-sign)};
}

// The parades get a course along the table's middle, and the opposite one.

void guardedBosses(const Course& along, const Course&) {
    const std::array bosses{GoldenCrab, GoldenKoi, GoldenShark};
    const std::array guards{Clownfish, BlueTang, Puffer};
    for (std::size_t i = 0; i < bosses.size(); ++i) {
        // Centres lie 270, 910 and 1550 behind the start. The outer rings of radius 255 thus leave
        // 130 between neighbours, and the first begins 15 behind the start.
        const Point centre{270 + 640.0f * i, 0};
        along.add(bosses[i], centre);
        along.addRing(guards[i], centre, 185, 13);
        along.addRing(Damsel, centre, 255, 20);
    }
}

void giantsAvenue(const Course& along, const Course& against) {
    float behind = 200;
    for (const Model giant : {Swordfish, Hammerhead, WhaleShark, Orca, GoldenDragon}) {
        along.add(giant, {behind, 0});
        behind += 390;
    }
    // Both pairs of files are 1800 long, 20 gaps of 90 and 18 of 100, to match the giants, whose
    // last is 1760 behind. The inner files swim the other way.
    for (const float side : {-1.0f, 1.0f}) {
        against.addFile(Clownfish, {0, 145 * side}, 90, 21);
        along.addFile(BlueTang, {0, 210 * side}, 100, 19);
    }
}

void arrowheads(const Course& along, const Course&) {
    // The wedges nest. This one reaches rank 8, 336 behind and 240 to the side, so its wings
    // enclose the next tip at 130.
    along.addWedge(NeonFry, {0, 0}, {42, 30}, 17);
    along.addWedge(Damsel, {130, 0}, {48, 34}, 15);
    along.addWedge(Clownfish, {280, 0}, {58, 42}, 13);
    along.addWedge(Angelfish, {460, 0}, {80, 62}, 9);
    along.add(BombFish, {690, 0});
    along.addWedge(Lionfish, {870, 0}, {100, 80}, 7);
    along.addWedge(Turtle, {1130, 0}, {130, 110}, 5);
    along.addWedge(MantaRay, {1420, 0}, {170, 170}, 3);
    along.add(GoldenShark, {1780, 0});
}

void braid(const Course& along, const Course&) {
    constexpr float loopLength = 480;
    constexpr int fishPerLoop = 10;
    const std::array treasures{Turtle, BombFish, Hammerhead, GoldenKoi};
    for (std::size_t loop = 0; loop < treasures.size(); ++loop) {
        along.add(treasures[loop], {loopLength * (loop + 0.5f), 0});
        for (int i = 0; i < fishPerLoop; ++i) {
            // share runs from 0.05 to 0.95, so the two strands are close together at the ends of a
            // loop and nearly 215 out on either side halfway, where the treasure swims. The sign
            // of swing flips with each loop, which makes the strands cross.
            const float share = (i + 0.5f) / fishPerLoop;
            const float behind = loopLength * (loop + share);
            const float swing = (loop % 2 == 0 ? 215 : -215) * std::sin(share * fullTurn / 2);
            along.add(Damsel, {behind, swing});
            along.add(BlueTang, {behind, -swing});
        }
    }
}

}  // namespace

std::vector<Fish> makeShoal(const Species& species, Random& random) {
    const auto [start, toward] = randomCrossing(species.length, random);
    std::vector<Fish> fish;
    const Course course{fish, start, toward, species.speed * random.within(0.85f, 1.2f)};

    // The lower bound is a third of the species' shoal, rounded up: a shoal of 7 gives bounds of 3
    // and 7, a shoal of 1 a single fish.
    const int count = random.between((species.shoal + 2) / 3, species.shoal);
    switch (random.between(0, 2)) {
        case 0: course.addFile(species.id, {}, species.length * 1.15f, count); break;
        case 1: course.addWedge(species.id, {}, {species.length * 0.8f, species.width * 0.85f}, count); break;
        default:
            for (int i = 0; i < count; ++i) {
                // The cloud has three lanes, -1, 0 and 1. The random factor spreads the outer two,
                // but the middle lane stays on the course because its offset is 0.
                course.add(species.id,
                           {species.length * 0.6f * i, species.width * (i % 3 - 1) * random.within(1, 1.6f)});
            }
    }
    // On a slanting course, a wing of the shoal can reach over the edge.
    while (std::any_of(fish.begin(), fish.end(), std::mem_fn(&Fish::isInView))) {
        // The whole group goes back half a second at a time, including fish that are already out
        // of view, since moving some alone would break the shape.
        for (Fish& one : fish) one.position = one.positionIn(-0.5f);
    }
    return fish;
}

std::vector<Fish> makeFormation(int number, Random& random) {
    constexpr std::array parades{guardedBosses, giantsAvenue, arrowheads, braid};
    // Far enough out for the banner to have had its moment, and the last shoals to be on their way.
    const Point reach{(tableCentre.x + 4 * paradeSpeed) * (random.chance(0.5) ? 1 : -1), 0};
    std::vector<Fish> fish;
    // The number wraps around, so 6 gives arrowheads. Both courses fill the same vector and start
    // 340 beyond opposite edges, four seconds at parade speed. The table's centre just sets their
    // direction; the fish swim on past it.
    parades[number % parades.size()](Course{fish, tableCentre - reach, tableCentre, paradeSpeed},
                                     Course{fish, tableCentre + reach, tableCentre, paradeSpeed});
    return fish;
}

}  // namespace server
