// Plays the game at random, with a liking for what it has not touched yet, while fortune and the network keep
// changing. A test owns it.
#pragma once

#include "journeys/monkey/MonkeyGame.h"
#include "journeys/monkey/Sight.h"

class Monkey {
public:
    /// The seed also chooses the window's size and the time of day.
    explicit Monkey(std::uint64_t seed);

    void play(long frames);
    /// Heals the network, and looks for the lobby or the login page with nothing but taps, Back and patience.
    bool findsTheWayHome();

    MonkeyGame& game() { return game_; }
    const std::set<std::string>& screensSeen() const { return screensSeen_; }
    /// A digest of all that it has seen, and when.
    std::size_t course() const { return course_; }

private:
    Sight look();
    bool isHome(const Sight& sight) const;
    void relaunchIfAskedToQuit();

    // Whims.
    void touchSomething();
    void tapAnywhere();
    void tapTwoAtOnce();
    void dragAnywhere();
    void holdFire();
    void pressBack();
    void goToBackground();
    void dawdle();
    void changeWeather();
    void changeFortune();
    void knockAtAnyRoom();
    void type();

    // Hands. They draw nothing, unlike the driver's.
    const Sight::Target& choose(const std::vector<Sight::Target>& targets);
    Vec2 pointIn(const Rect& area);
    Vec2 anyPoint() { return pointIn({{}, windowSize()}); }
    void tap(Vec2 point, int framesDown);
    void drag(Vec2 from, Vec2 to, int moves, double secondsPerMove);
    void pass(int frames, double secondsPerFrame = 1.0 / 30);

    server::Random dice_;
    MonkeyGame game_;
    std::map<std::string, int> touches_;
    std::set<std::string> screensSeen_;
    std::size_t course_ = 0;
};
