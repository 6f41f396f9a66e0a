// What `FishGameLayer` shows of catches, formations and bombs.
#include <cstdlib>

#include "Utils/AudioManager.h"
#include "engine/io/Files.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/ParticleSystem.h"
#include "kits/lightning/LightningBolt.h"
#include "room/models/FishGameData.h"
#include "room/table/FishGameLayer.h"
#include "room/table/Trophy.h"

namespace {

// A catch at this rate or above also gets the explosions and a trophy.
constexpr int bigFishRate = 30;
constexpr int mostExplosionFiles = 30;

/// The first of a handful lies on the spot, and the others anywhere within `reach` of it.
Vec2 scattered(int index, Vec2 spot, glm::ivec2 reach) {
    // `reach` must be above 0 both ways, since it is the divisor. With a reach of 60 the remainder
    // runs from 0 to 119, so the offset runs from 60 down to -59.
    if (index == 0) return spot;
    return spot + Vec2{reach.x - lrand48() % (2L * reach.x), reach.y - lrand48() % (2L * reach.y)};
}

// Eight frames of a sixteenth of a second make one turn in half a second. Frames that are not
// found are left out, and with none at all the coin stands still.
Sprite* spinningCoin(const std::string& name) {
    std::vector<Retained<Picture>> frames;
    for (int frame = 1; frame <= 8; ++frame) {
        if (Picture* picture = Pictures::get().frame(formatted("%s_%02d.png", name, frame)))
            frames.emplace_back(picture);
    }
    auto* coin = Sprite::createFromFrame(name + "_01.png");
    if (!frames.empty()) coin->run(act::forever(act::animate(std::move(frames), 0.0625F)));
    return coin;
}

// Rises for one second, fades for another and then removes itself; the caller only has to place
// it.
Label* risingAmount(std::int64_t amount) {
    auto* label = amountLabel(amount);
    label->run(act::sequence(act::moveBy(1, {0, 40}), act::fadeOut(1), act::remove()));
    return label;
}

// The files are numbered from 01 without gaps: the search ends at the first number that is
// missing, so a file after a gap is not found.
std::vector<std::string> explosionFiles() {
    std::vector<std::string> files;
    for (int number = 1; number <= mostExplosionFiles; ++number) {
        std::string file = formatted("particles/efc_explode/efc_explode_%02d.plist", number);
        if (!Files::get().exists(file)) break;
        files.push_back(std::move(file));
    }
    return files;
}

}  // namespace

// Each coin hops for half a second, flies to the winner's muzzle in one more and is gone. A fish
// whose `Number` is 0 shows neither coins nor amount, but still gets its explosion, trophy and
// sound.
void FishGameLayer::createGettingGold(int seat, Vec2 at, std::int64_t gold, int rate, int modelId) {
    ConnonLayer* winner = cannonAt(seat);
    if (!winner) return;

    const CFishModel& fish = FishGameData::getInstance()->fishes[modelId];
    for (int coin = 0; coin < fish.Number; ++coin) {
        add(spinningCoin(fish.glodpicture), {.at = scattered(coin, at, {60, 60}), .z = coinZ})
            ->run(act::sequence(act::jumpBy(0.5, {0, 20}, 20, 2), act::moveTo(1, winner->muzzle()), act::remove()));
    }
    if (fish.Number > 0) add(risingAmount(gold), {.at = at, .z = amountZ});

    if (rate >= bigFishRate) {
        for (const std::string& file : explosionFiles())
            add(ParticleSystem::create(file)->removeWhenFinished(), {.at = at, .z = coinZ});
        logLine("-------------------------------seatnum: %d times:%d ", seat, rate);
        Trophy::showOn(*winner, gold, fish.reslId);
    }
    AudioManager::getInstance()->playSound("audio/Effect/CoinFly.mp3");
}

// Always twenty tickets, whatever the number won; only the rising amount tells that.
void FishGameLayer::createGettingTicket_TypeA(int seat, Vec2 at, int tickets) {
    const ConnonLayer* winner = cannonAt(seat);
    if (!winner) return;

    for (int ticket = 0; ticket < 20; ++ticket) {
        // Tickets pop up 0.04 seconds apart, and the second delay evens out their departure.
        // Ticket 0 hops until 0.4, waits 0.4 and leaves at 0.8; ticket 10 starts at 0.4, hops
        // until 0.8 and leaves without a wait. Later ones can't catch up, so the last leaves at
        // 1.16. `std::max` keeps their wait from going below 0.
        const float headStart = 0.04F * static_cast<float>(ticket);
        add(Sprite::create("jiangjuan_03.png"), {.at = scattered(ticket, at, {100, 80}), .z = coinZ, .opacity = 0})
            ->run(act::sequence(act::delay(headStart), act::fadeIn(0), act::jumpBy(0.4F, {0, 30}, 20, 2),
                                act::delay(std::max(0.F, 0.4F - headStart)),
                                act::moveTo(1, winner->boundingBox().centre()), act::remove()));
    }
    add(risingAmount(tickets), {.at = at, .z = amountZ});
}

void FishGameLayer::createGettingTicket_TypeB(int seat, Vec2 at, int tickets) {
    const ConnonLayer* winner = cannonAt(seat);
    if (!winner) return;

    auto* ticket = add(Sprite::create("efc_lottery.png"), {.at = at, .z = coinZ, .scale = 0.1F});
    // As a child of the ticket, the amount grows, turns and disappears with it.
    auto* amount = ticket->add(amountLabel(tickets));
    amount->setPosition({ticket->width() / 2, amount->boundingBox().size.height / 2});

    // 3600 degrees are ten full turns, so the ticket ends upright. The whole flight takes 0.4 +
    // 0.7 + 0.7 = 1.8 seconds.
    const Action whirlIn = act::together(act::moveTo(0.4F, windowSize().at({0.5, 0.55})), act::scaleTo(0.4F, 1),
                                         act::rotateBy(0.4F, 3600));
    const Action flyHome = act::together(act::moveTo(0.7F, winner->boundingBox().centre()), act::scaleTo(0.7F, 0.1F));
    ticket->run(act::sequence(whirlIn, act::delay(0.7F), flyHome, act::remove()));
}

void FishGameLayer::createCutScene(float duration) {
    // The two fades take 0.3 seconds, which the delay gives up so that the whole lasts `duration`:
    // for 3 seconds, 0.1 + 2.7 + 0.2. A duration under 0.3 would make the delay negative.
    add(Sprite::create("efc_cutscenes.png"), {.at = windowSize().at({0.5, 0.55}), .z = amountZ, .opacity = 0})
        ->run(act::sequence(act::fadeIn(0.1F), act::delay(duration - 0.3F), act::fadeOut(0.2F), act::remove()));

    // Goes round the three floors: 0, 1, 2 and back to 0.
    backgroundIndex_ = (backgroundIndex_ + 1) % seaFloors.size();
    setBackGroundImg(seaFloors[backgroundIndex_]);
}

void FishGameLayer::strikeLightning(Vec2 from, const std::vector<Vec2>& to) {
    // All the bolts of a blast hang on one node, so a single flash and a single removal serve them
    // all.
    auto* volley = add(kits::LightningVolley::create());
    for (const Vec2& fish : to) volley->strike(from, fish);
    volley->run(act::sequence(kits::flash(1, 0.25), act::remove()));
}

// Only a seat that exists is stored, which lets the shooting code index `cannons_` with `ownSeat_`
// unchecked. The cannon's status does not change here but with the next `updatePlayerSeat`.
void FishGameLayer::setSeatNum(int seat) {
    const ConnonLayer* cannon = cannonAt(seat);
    if (!cannon) return;
    ownSeat_ = seat;

    const bool top = cannon->isAtTop();
    // The arrow stands on the side towards the middle of the table. With a pivot 40 high it is 40
    // / 2 + 80 = 100 from the cannon's origin, below it for a top seat and above it for a bottom
    // one.
    const float distance = cannon->getConnonPosition().y / 2 + 80;
    add(Sprite::create("efc_seat_arrow.png"), {.at = {cannon->muzzle().x, cannon->y() + (top ? -distance : distance)},
                                               .z = aboveTipZ,
                                               .rotation = top ? 180.F : 0.F})
        ->run(act::sequence(act::jumpBy(3, {0, 40}, 20, 2), act::remove()));

    auto* spot = DrawNode::create();
    spot->drawCircle(cannon->muzzle(), 100, Colour::white, 200);
    auto* spotlight = add(ClippingNode::create(spot, ClippingNode::Show::outside), {.z = tipZ});
    // The dimmer covers everything but the circle round the cannon. Its 0.5 + 5 seconds must match
    // the 5.5 after which the spotlight is removed, or the fade would be cut short or the node
    // outstay it.
    spotlight->add(ui::dimmer(225))->run(act::sequence(act::delay(0.5), act::fadeOut(5)));
    spotlight->run(act::sequence(act::delay(5.5), act::remove()));
}
