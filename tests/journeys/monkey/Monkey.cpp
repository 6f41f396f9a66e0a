/*
 * Plays the game by drawing one weighted whim after another, then tries to walk back to the lobby
 * or the login page. Whims read the screen through look, act through tap, drag and type, and let
 * time go by through pass, which advances the game. The choices here are drawn from dice_, so
 * adding, dropping or reordering a draw changes the rest of the course for a given seed.
 */
#include "journeys/monkey/Monkey.h"

#include "Utils/bridge/BridgeUtils.h"
#include "catalog/Catalog.h"
#include "common/CommonGlobal.h"
#include "engine/input/SimulatedInput.h"
#include "engine/widget/InputBar.h"
#include "lobby/FishLobbyScene.h"
#include "lobby/login/LoadingScene.h"
#include "lobby/login/LoginAndRegistScene.h"
#include "proxy/PriorEnterRoomSocketProxy.h"
#include "room/match/MatchToolsLayer.h"
#include "room/scene/FishGameScene.h"
#include "ui/dialogs/CommonDialog.h"

namespace {

// The chance per frame that pass also draws, so 5000 frames get about fifteen drawings.
constexpr double drawsPerFrame = 0.003;

GameOptions optionsFrom(server::Random& dice) {
    return {.window = dice.pick<Size>({{1136, 640}, {960, 640}, {1024, 768}}),
            .fromTheStart = true,
            .start = GameOptions{}.start + std::chrono::minutes{dice.between(0, 7 * 24 * 60)}};
}

Vec2 mouseAt(Vec2 point) {
    return Window::get().toMouse(point);
}

template <class T>
T* running() {
    // Null when another kind of scene is running, so callers also use it to ask where the game is.
    return dynamic_cast<T*>(Stage::get().runningScene());
}

}  // namespace

// dice_ must be declared before game_, because optionsFrom draws from it while game_ is being
// built. The inverted seed keeps these draws apart from those that the game makes with the seed
// itself.
Monkey::Monkey(std::uint64_t seed) : dice_(~seed), game_(optionsFrom(dice_), seed) {}

void Monkey::play(long frames) {
    struct Whim {
        void (Monkey::*act)();
        double ashore;
        double atTheTable;
    };
    // The numbers are relative weights, not percentages: ashore they add up to 135.5, so
    // touchSomething comes about 74 times in a hundred. A weight of 0 rules a whim out in that
    // place.
    static const std::vector<Whim> whims{
        {&Monkey::touchSomething, 100, 100}, {&Monkey::tapAnywhere, 6, 10},   {&Monkey::tapTwoAtOnce, 8, 6},
        {&Monkey::dragAnywhere, 4, 2},       {&Monkey::holdFire, 0, 12},      {&Monkey::pressBack, 7, 3},
        {&Monkey::goToBackground, 1, 0.3},   {&Monkey::dawdle, 1.5, 3},       {&Monkey::changeWeather, 3, 3},
        {&Monkey::changeFortune, 2, 2},      {&Monkey::knockAtAnyRoom, 3, 0},
    };

    // A whim is not cut short, so the count may run past the end: a long dawdle alone takes 220
    // frames.
    for (const long end = game_.frames() + frames; game_.frames() < end;) {
        relaunchIfAskedToQuit();
        // Chosen anew for each whim, since the last one may have led to a table or away from it.
        const auto liking = running<FishGameScene>() ? &Whim::atTheTable : &Whim::ashore;
        (this->*dice_.pick(whims, liking).act)();
        // Some whims, such as changeWeather, pass no frame themselves. This keeps the loop moving
        // towards its end.
        pass(dice_.between(1, 8));
    }
}

bool Monkey::findsTheWayHome() {
    // At a table about one attempt in twenty confirms the way out, so a short walk would fail by chance.
    constexpr int patience = 600;
    // Stays at 0 after the return, until changeWeather draws another value.
    game_.weather.roughness = 0;
    for (int attempt = 0; attempt < patience; ++attempt) {
        // Four long frames make one second, so 600 attempts give the game at least ten minutes of
        // its own time.
        pass(4, 0.25);
        relaunchIfAskedToQuit();
        const Sight sight = look();
        if (isHome(sight)) return true;
        if (sight.targets.empty() || dice_.chance(0.4)) {
            pressBack();
        } else {
            // Picks evenly and leaves touches_ alone, unlike choose, which would steer away from a
            // way out that is often used.
            tap(dice_.pick(sight.targets).area.centre(), 1);
        }
    }
    return false;
}

Sight Monkey::look() {
    Sight sight;
    screensSeen_.insert(sight.screens.begin(), sight.screens.end());
    // The last digest goes into the next one, so two runs that part at one look stay apart in what
    // follows.
    course_ = std::hash<std::string>{}(formatted("%zu %ld %s", course_, game_.frames(), sight.texts));
    return sight;
}

bool Monkey::isHome(const Sight& sight) const {
    return !sight.cover && !sight.targets.empty() && (running<LoginAndRegistScene>() || running<FishLobbyScene>());
}

/// When the version check fails the game can only be closed, and a process runs just one.
void Monkey::relaunchIfAskedToQuit() {
    if (!running<LoadingScene>() || !game_.find<CommonDialog>()) return;
    BridgeUtils::getInstance()->exitToLogin();
    game_.step();
}

// Whims.

void Monkey::touchSomething() {
    const Sight sight = look();
    // An open input bar takes the touches, so the monkey types instead of tapping.
    if (dynamic_cast<const InputBar*>(sight.cover)) return type();
    // What takes touches while a reply is awaited is only the wait.
    if (sight.targets.size() < 2) pass(2, 0.25);
    if (sight.targets.empty()) return;

    // Refers into sight.targets, so sight has to outlive it.
    const Sight::Target& target = choose(sight.targets);
    const Vec2 point = dice_.chance(0.8) && !target.scrolls ? target.area.centre() : pointIn(target.area);
    // A scrolling target gets a random point above, and six times in ten a drag from there instead
    // of a tap.
    if (target.scrolls && dice_.chance(0.6)) return drag(point, anyPoint(), dice_.between(1, 6), 1.0 / 30);
    // One tap in twenty is held for 30 frames, a second at the usual pace. With 0 frames, press
    // and release fall between the same two frames.
    tap(point, dice_.chance(0.05) ? 30 : dice_.between(0, 2));
}

void Monkey::tapAnywhere() {
    tap(anyPoint(), 1);
}

/// Within one frame, or nearly: before the first tap has had its effect.
void Monkey::tapTwoAtOnce() {
    const Sight sight = look();
    if (sight.targets.empty()) return;
    const Vec2 first = choose(sight.targets).area.centre();
    tap(first, 0);
    pass(dice_.between(0, 1));
    if (dice_.chance(0.2)) return pressBack();
    // After the one in five that goes to Back, the rest split evenly between the same point and a
    // new choice. That choice leans away from the first target, whose count has just gone up.
    tap(dice_.chance(0.5) ? first : choose(sight.targets).area.centre(), 0);
}

void Monkey::dragAnywhere() {
    const Vec2 from = anyPoint();
    drag(from, anyPoint(), dice_.between(1, 10), 1.0 / 60);
}

void Monkey::holdFire() {
    // Under a window the drag would not reach the table.
    if (look().cover) return;
    const Vec2 from = anyPoint();
    drag(from, anyPoint(), dice_.between(10, 120), 1.0 / 15);
}

void Monkey::pressBack() {
    simulate::tapKey(EditKey::cancel);
}

void Monkey::goToBackground() {
    // Perhaps with a finger still down.
    if (dice_.chance(0.3)) simulate::pressMouse(mouseAt(anyPoint()));
    game_.minimise();
    // Ten frames of 10,000 seconds are more than 27 hours away.
    pass(dice_.between(0, 10), dice_.pick<double>({0.1, 3, 3, 100, 10'000}));
    game_.restore();
}

/// Sometimes for minutes, above all when that may see a match to its end.
void Monkey::dawdle() {
    const bool isLong = dice_.chance(game_.find<MatchToolsLayer>() ? 0.8 : 0.06);
    for (int looks = isLong ? 22 : 1; looks > 0; --looks) {
        // 22 looks of ten frames at 1.5 seconds make five and a half minutes.
        pass(10, dice_.pick<double>({0.2, 1, 1.5}));
        // The result is not needed: the call records the screens and the course on the way.
        look();
    }
}

void Monkey::changeWeather() {
    // Values listed twice come up twice as often, so full roughness and calm are each one in six.
    game_.weather.roughness = dice_.pick<double>({0, 0.1, 0.1, 0.3, 0.3, 1});
}

/// Opens the doors that taps alone would hardly ever open.
void Monkey::changeFortune() {
    if (auto* login = running<LoginAndRegistScene>()) return login->selectAccountLoginLayer();

    server::Store& store = game_.servers.store();
    for (const server::Account& player : store.accounts.select()) {
        store.edit(player.id, [this](server::Account& account) {
            // The last amount does not fit in 32 bits.
            account.gold = dice_.pick<std::int64_t>({0, 15, 3000, 60'000, 400'000, 499'990, 3'000'000, 5'000'000'000});
            account.tickets = dice_.pick<std::int64_t>({0, 500, 9'000'000});
            account.vipLevel = dice_.between(0, 3);
            if (dice_.chance(0.05)) account.tokenDigest = "of a login elsewhere";
        });
        if (dice_.chance(0.3)) store.sendMail(player.id, {"香蕉", "给猴子的。", {.gold = dice_.between(0, 1) * 500}});
        if (dice_.chance(0.3)) store.giveItem(player.id, dice_.between(10, 12));
    }
}

/// Also at those that are far along the shelf, and those that the lobby would have known to be shut.
void Monkey::knockAtAnyRoom() {
    if (!running<FishLobbyScene>() || look().cover) return;
    PriorEnterRoomSocketProxy::getInstance()->CheckRoom(dice_.pick(server::catalog().rooms).id,
                                                        CommonGlobal::getInstance()->getLoginProt().player_id);
}

void Monkey::type() {
    static const std::vector<std::string> words{
        "nemo",   "nemo",    "nemo", "888888", "13800138000", "13800138000",         "尼莫",
        "%s%n%d", "../?&#=", " ",    "🐟é",     "<b>[/",       std::string(300, '9'),
    };
    // Otherwise the new word joins what is already there. Twelve strokes clear a phone number of
    // eleven digits, but not the 300 nines.
    if (dice_.chance(0.7)) {
        for (int erased = 0; erased < 12; ++erased) simulate::tapKey(EditKey::backspace);
    }
    simulate::type(dice_.pick(words));
    if (dice_.chance(0.1)) simulate::compose("yu");
    if (dice_.chance(0.3)) simulate::tapKey(static_cast<EditKey>(dice_.between(0, static_cast<int>(EditKey::cancel))));
    // If the bar stays open, the next touchSomething finds it on top and types again.
    if (dice_.chance(0.8)) simulate::tapKey(EditKey::commit);
}

// Hands.

const Sight::Target& Monkey::choose(const std::vector<Sight::Target>& targets) {
    // An untouched name weighs 1 and one touched three times 0.25, so between those two the new
    // one wins four times in five. The list must not be empty.
    const auto& target = dice_.pick(targets, [this](const auto& each) { return 1.0 / (1 + touches_[each.name]); });
    ++touches_[target.name];
    return target;
}

Vec2 Monkey::pointIn(const Rect& area) {
    return {dice_.within(area.left(), area.right()), dice_.within(area.bottom(), area.top())};
}

void Monkey::tap(Vec2 point, int framesDown) {
    simulate::pressMouse(mouseAt(point));
    pass(framesDown);
    simulate::releaseMouse(mouseAt(point));
}

void Monkey::drag(Vec2 from, Vec2 to, int moves, double secondsPerMove) {
    simulate::pressMouse(mouseAt(from));
    for (int move = 1; move <= moves; ++move) {
        // The casts keep the fraction from being cut to 0. With four moves it runs 0.25, 0.5,
        // 0.75, 1, so the last move ends at the target.
        simulate::moveMouse(mouseAt(from + (to - from) * (static_cast<float>(move) / static_cast<float>(moves))));
        pass(1, secondsPerMove);
        if (dice_.chance(0.003)) pressBack();
    }
    simulate::releaseMouse(mouseAt(to));
}

void Monkey::pass(int frames, double secondsPerFrame) {
    for (; frames > 0; --frames) {
        game_.advance(secondsPerFrame, secondsPerFrame);
        if (dice_.chance(drawsPerFrame)) game_.engine().draw();
    }
}
