/*
 * Turns a verb and its arguments into touches, waits and keys on a driven game. A picture, a text
 * or an index is first resolved to a node and then to the node's centre in the window, and both
 * touches and drags end in the same release. A step that finds nothing to touch does nothing.
 */
#include "fuzz/targets/Playing.h"

#include "Classes/support/TestGame.h"
#include "engine/core/Log.h"
#include "engine/core/Missing.h"
#include "engine/input/SimulatedInput.h"
#include "engine/io/HttpClient.h"
#include "engine/render/Window.h"
#include "engine/widget/Control.h"
#include "engine/widget/TableView.h"
#include "fuzz/targets/FuzzTarget.h"

namespace {

constexpr float longestWait = 60;
constexpr double mostFramesInAWait = 20;
constexpr float farthest = 1200;

/// Unlike the driver's own release, this draws nothing. A reply that the touch asks for is on screen afterwards.
void lift(Driver& game, Vec2 at) {
    simulate::releaseMouse(Window::get().toMouse(at));
    game.step(3);
}

void touch(Driver& game, Vec2 at) {
    lift(game.press(at), at);
}

void tap(Driver& game, const Node* node) {
    if (!node) return;
    const Vec2 at = node->toWorld(node->centre());
    // A node may be found although its centre lies outside the window, where no player could touch
    // it.
    if (Rect{{}, windowSize()}.contains(at)) touch(game, at);
}

const Node* showing(const Driver& game, std::string_view pictureOrText) {
    const auto pictures = game.findPictures(pictureOrText);
    return pictures.empty() ? game.findText(pictureOrText) : pictures.back();
}

/// Counted from the top.
const Node* touchable(const Driver& game, std::size_t index) {
    auto nodes = game.findAll<Node>();
    std::erase_if(nodes,
                  [](Node* node) { return !dynamic_cast<Control*>(node) && !dynamic_cast<TableViewCell*>(node); });
    // Any index finds a node as long as there is one: with three of them, index 4 wraps to 1, the
    // second from the end.
    return nodes.empty() ? nullptr : nodes.rbegin()[static_cast<std::ptrdiff_t>(index % nodes.size())];
}

void drag(Driver& game, Vec2 by) {
    const Vec2 from = windowSize().centre();
    lift(game.press(from).moveTo(from + by / 2.F).moveTo(from + by), from + by);
}

Vec2 pointIn(std::string_view text) {
    const float x = takeNumber(text, -farthest, farthest);
    // The x has to be taken first, since each call removes its word from the text.
    return {x, takeNumber(text, -farthest, farthest)};
}

void wait(Driver& game, double seconds) {
    // Long waits get longer frames, not more of them: 60 seconds pass in 20 frames of 3 seconds.
    // Short ones never go below two ordinary frames' time.
    game.advance(seconds, std::max(seconds / mostFramesInAWait, 2 * Driver::frameTime));
}

}  // namespace

void stopWatching() {
    onMissingAsset().clear();
    Log::setListener({});
    Log::close();
}

void play(Driver& game, std::string_view verb, std::string_view rest) {
    if (verb == "wait") return wait(game, takeNumber(rest, 0, longestWait));
    if (verb == "tap") return tap(game, showing(game, rest));
    if (verb == "poke") return tap(game, touchable(game, static_cast<std::size_t>(takeNumber(rest, 0, 100))));
    if (verb == "touch") return touch(game, pointIn(rest));
    if (verb == "drag") return drag(game, pointIn(rest));
    if (verb == "type") game.enter(rest);
    if (verb == "back") game.back();
    if (verb == "draw") game.saveScreenshot("fuzz");
}

void clearStage(Driver& game) {
    while (!HttpClient::get().isIdle()) game.step();
    // The old scene still stands while replies come in.
    game.step();
    Stage::get().replaceScene(make<BlankScene>());
    game.step();
}
