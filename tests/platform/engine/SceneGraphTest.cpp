/*
 * Checks how long nodes live, and how timers, actions, scenes and the application behave as time
 * is moved on by hand. The `Driver` steps by frames or advances by seconds, so positions and
 * counts can be worked out beforehand. Weak pointers tell when a node has died, since they turn
 * false with it. The UTF-8 test at the end needs no driver.
 */
#include <gmock/gmock.h>

#include "engine/action/Actions.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/input/SimulatedInput.h"
#include "engine/scene/Stage.h"
#include "support/Driver.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class SceneGraph : public testing::Test {
protected:
    Node* addNode(const Placement& placement = {}) const { return driver.scene()->add(Node::create(), placement); }

    Driver driver;
};

MATCHER_P2(IsAt, x, y, "") {
    return glm::distance(arg, Vec2{x, y}) < 0.01F;
}

TEST_F(SceneGraph, AnObjectLivesToTheEndOfTheFrameUnlessItIsHeld) {
    const Weak<Node> loose = Node::create();
    const Weak<Node> child = addNode();
    Retained<Node> handle = Node::create();
    const Weak<Node> held = handle.get();
    driver.step();
    EXPECT_FALSE(loose);
    ASSERT_TRUE(child && held);

    child->removeFromParent();
    // The frame in which it was made has passed, so it dies with its handle at once, while the
    // removed child lasts until the frame ends.
    handle = nullptr;
    EXPECT_FALSE(held);
    EXPECT_TRUE(child);
    driver.step();
    EXPECT_FALSE(child);
}

TEST_F(SceneGraph, PointsMapThroughAnchorScaleAndClockwiseRotation) {
    Node* node = addNode({.at = {100, 50}, .anchor = Anchor::bottom, .scale = 2, .rotation = 90});
    node->setContentSize({10, 20});
    // The anchor, (5, 0) in the node, lies at (100, 50). The point 20 above it is 40 away at scale
    // 2, and the clockwise quarter turn lays that to the right, at (140, 50).
    EXPECT_THAT(node->toWorld({5, 20}), IsAt(140, 50));
    EXPECT_THAT(node->toLocal({100, 60}), IsAt(0, 0));
    // A scale of 0 cannot be inverted, so not even the node's own position counts as inside.
    node->setScale(0);
    EXPECT_FALSE(node->containsWorldPoint({100, 50}));
}

TEST_F(SceneGraph, ASceneIsReplacedBetweenFramesAndDiesBeforeItsSuccessorEnters) {
    struct Successor : Scene {
        void onEnter() override {
            Scene::onEnter();
            enteredAlone = Stage::get().runningScene() == this && !predecessor;
        }
        // Set as the object is made, when the old scene is still the running one.
        Weak<Scene> predecessor = Stage::get().runningScene();
        bool enteredAlone = false;
    };
    auto* next = make<Successor>();
    Stage::get().replaceScene(next);
    EXPECT_EQ(driver.scene(), next->predecessor);
    driver.step();
    EXPECT_TRUE(next->enteredAlone);
}

TEST_F(SceneGraph, TimersCountTheirRepeatsAreHeldOffStageAndDoNotRestart) {
    int fired = 0;
    const Retained<Node> node = Node::create();
    const auto start = [&] {
        // Fires after 1 second and then repeats twice, which makes three times.
        node->schedule(
            "tick", [&] { ++fired; }, 1, 2);
    };
    start();
    driver.advance(5);
    EXPECT_EQ(fired, 0);

    driver.scene()->add(node.get());
    driver.advance(0.9);
    // Starting again under the same name changes nothing: the timer still fires at 1 second, not
    // at 1.9.
    start();
    EXPECT_EQ(fired, 0);
    driver.advance(0.1);
    EXPECT_EQ(fired, 1);
    driver.advance(10);
    EXPECT_EQ(fired, 3);
}

TEST_F(SceneGraph, ATimerMayRescheduleItselfAndRemoveItsNode) {
    struct Fuse : Node {
        void burn() {
            if (--length > 0) return scheduleOnce(&Fuse::burn, 1);
            removeFromParent();
            // The node has left its parent by now but lives to the end of the frame, so it may
            // still touch itself.
            setTag(1);
        }
        int length = 3;
    };
    const Weak<Fuse> fuse = driver.scene()->add(make<Fuse>());
    fuse->scheduleOnce(&Fuse::burn, 1);
    driver.advance(2.5);
    ASSERT_TRUE(fuse);
    // It burnt at 1 and at 2 seconds, which took the length from 3 to 1. The third time, at 3
    // seconds, removes it.
    EXPECT_EQ(fuse->length, 1);
    driver.advance(0.6);
    EXPECT_FALSE(fuse);
}

TEST_F(SceneGraph, ActionsEndExactlyWhateverTheFrameLength) {
    const Action there = act::together(act::jumpBy(1, {100, 0}, 30, 1), act::fadeOut(0.5), act::rotateBy(1, 90));
    // There and back twice takes 4 seconds, there once more 1, and the scaling 1, so 6 in all. Of
    // the frame lengths below, 0.7 does not divide that evenly and 6.0 takes the whole tour in one
    // step.
    const Action tour =
        act::sequence(act::repeat(2, act::sequence(there, there.reversed())), there, act::scaleTo(1, 3));
    for (const double frame : {Driver::frameTime, 0.7, 6.0}) {
        Node* node = addNode({.at = {10, 10}});
        node->run(tour);
        driver.advance(6, frame);
        EXPECT_THAT(node->position(), IsAt(110, 10)) << frame;
        EXPECT_THAT(node->scale(), IsAt(3, 3));
        EXPECT_EQ(node->opacity(), 0);
        EXPECT_NEAR(node->rotation(), 90, 0.01);
        EXPECT_FALSE(node->actions().any());
    }
}

TEST_F(SceneGraph, JumpsArcAndRotationsTakeTheShorterWay) {
    Node* node = addNode({.rotation = 350});
    node->run(act::together(act::jumpBy(1, {100, 0}, 30, 1), act::rotateTo(1, 30)));
    driver.advance(0.5);
    // Halfway through, the jump is at its full height of 30. The shorter way from 350 to 30 is 40
    // onwards, and half of it leads to 370, which reads as 10.
    EXPECT_THAT(node->position(), IsAt(50, 30));
    EXPECT_NEAR(node->rotation(), 10, 0.01);
}

TEST_F(SceneGraph, EndlessActionsNeitherHangNorOutliveTheirNode) {
    int calls = 0;
    const Action count = act::call([&] { ++calls; });
    const Weak<Node> node = addNode();
    node->run(act::forever(act::animate({}, 1)));
    node->run(act::forever(act::sequence(act::delay(1), count, act::remove())));
    // One frame of ten seconds has room for ten rounds of the delay, but the removal ends the
    // action after the first.
    driver.advance(10, 10);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(node);
}

TEST_F(SceneGraph, MinimisingIsTheBackgroundAndItsTimeIsLostButLosingFocusIsNot) {
    struct Pausing : Application {
        bool onLaunch() override { return true; }
        void onEnterBackground() override { Engine::get().stopAnimation(); }
        void onEnterForeground() override { Engine::get().startAnimation(); }
    } application;
    std::vector<bool> focus;
    driver.engine().onFocusChanged.connect([&](bool hasFocus) { focus.push_back(hasFocus); });
    Node* node = addNode();
    node->run(act::moveBy(10, {600, 0}));

    simulate::setFocused(false);
    // The 60 frames make one second, a tenth of the way to 600, and the five seconds spent
    // minimised add nothing.
    driver.step(60).minimise().advance(5).restore();
    EXPECT_THAT(focus, ElementsAre(false));
    EXPECT_THAT(node->position(), IsAt(60, 0));
}

TEST_F(SceneGraph, TheLogFileStaysBounded) {
    for (int i = 0; i < 400; ++i) logLine("%s", std::string(10'000, 'x'));
    for (const char* name : {"log.txt", "log.txt.1"}) {
        EXPECT_LE(file_size(driver.engine().options().dataDirectory / name), Log::maxFileBytes);
    }
}

TEST(Utf8, RoundTripsAndReplacesWhatIsInvalid) {
    EXPECT_EQ(utf8::decode("aé鱼🐟"), U"aé鱼🐟");
    EXPECT_EQ(utf8::encode(U"aé鱼🐟"), "aé鱼🐟");
    // Each invalid byte becomes a replacement of its own, so four of them give four, and the
    // letter after them survives.
    for (const std::string_view bad : {"\x80", "\xC0\x80", "\xE9\xB1", "\xED\xA0\x80", "\xF5\x80\x80\x80", "\xFF"}) {
        EXPECT_EQ(utf8::decode(std::string{bad} + "a"), std::u32string(bad.size(), utf8::replacement) + U"a");
    }
}

}  // namespace
