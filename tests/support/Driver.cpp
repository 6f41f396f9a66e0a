/*
 * Turns the steps of a test into simulated input and engine frames, and answers questions about
 * the screen by walking the node tree. Time passes only through runFrame, which moves the manual
 * clock, lets beforeFrame act and updates the engine; gestures and waits are built on it. Lookups
 * start from visibleNodes, whose drawing order makes the last match the topmost. A failed lookup
 * or wait ends in fail, which throws with a list of what was visible.
 */
#include "support/Driver.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <fstream>
#include <functional>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Missing.h"
#include "engine/input/SimulatedInput.h"
#include "engine/render/Window.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {

// Real time, for the part of waitUntil in which the game clock stands still.
constexpr std::chrono::seconds patience{30};

// Appends in drawing order: children with a negative zOrder, the node itself, then the rest, which
// relies on children being sorted by zOrder. An invisible node hides its whole subtree, whereas
// one that is transparent or out of view is left out alone and its children are still visited.
void collectVisible(Node* node, Rect view, std::vector<Node*>& nodes) {
    if (!node || !node->isVisible()) return;
    const Rect bounds = node->worldBounds();
    // A node without a size, such as a plain container, counts as in view.
    const bool inView = bounds.isEmpty() || !bounds.intersection(view).isEmpty();
    // `view` is this call's own copy, so the clipping narrows it for the children and not for
    // siblings.
    if (node->clipsChildren()) view = view.intersection(bounds);

    const auto& children = node->children();
    auto child = children.begin();
    for (; child != children.end() && (*child)->zOrder() < 0; ++child) collectVisible(*child, view, nodes);
    if (inView && node->opacity() > 0) nodes.push_back(node);
    for (; child != children.end(); ++child) collectVisible(*child, view, nodes);
}

// Null for a null node and for nodes that are neither kind.
const Picture* pictureOf(const Node* node) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(node)) return sprite->picture();
    const auto* slice = dynamic_cast<const NineSlice*>(node);
    return slice ? slice->picture() : nullptr;
}

}  // namespace

Driver::Driver(const DriverOptions& options) {
    std::filesystem::create_directory(scratch_.path() / "assets");
    // Both listeners are in place before the engine is built, so what it logs or misses while
    // starting is recorded too.
    Log::setListener([this](std::string_view line) {
        const std::scoped_lock lock{logMutex_};
        log_.append(line).append("\n");
    });
    missingListener_ = onMissingAsset().connect([this](std::string_view name) { missing_.emplace(name); });
    engine_ = std::make_unique<Engine>(EngineOptions{
        .assetRoot = options.assetRoot.empty() ? scratch_.path() / "assets" : options.assetRoot,
        .dataDirectory = options.dataDirectory.empty() ? scratch_.path() / "data" : options.dataDirectory,
        .packageName = options.packageName,
        .windowSize = options.window,
        .headless = true,
        .logToTerminal = std::getenv("REEFRUN_VERBOSE") != nullptr,
        .manualClockStart = options.start,
    });
    engine_->openWindow("test");
    Stage::get().replaceScene(Scene::create());
    // One update, so that the empty scene is in place before the test takes its first step.
    engine_->update();
}

Driver::~Driver() {
    // The engine goes first, while the listeners still record what its shutdown logs or misses.
    engine_.reset();
    missingListener_.disconnect();
    Log::setListener({});
    // The sets must be equal: a name passed to expectMissing that was never missed fails the test
    // as well.
    EXPECT_EQ(missing_, expectedMissing_) << "these were asked for and missing";
}

Scene* Driver::scene() const {
    return Stage::get().runningScene();
}

void Driver::writeAsset(const std::filesystem::path& name, std::string_view bytes) const {
    // Goes to the scratch directory even when the options name another assetRoot, so it serves
    // tests that leave that option empty.
    scratch_.write("assets" / name, bytes);
}

std::string Driver::log() const {
    const std::scoped_lock lock{logMutex_};
    return log_;
}

// With 0 seconds the peers and the engine still get their turn, but no game time passes.
void Driver::runFrame(double seconds) {
    Clock::get().advance(std::chrono::duration<double>{seconds});
    beforeFrame();
    engine_->update();
}

Driver& Driver::step(int frames) {
    while (frames-- > 0) runFrame(frameTime);
    return *this;
}

Driver& Driver::advance(double seconds, double secondsPerFrame) {
    // The last frame is shortened to fit: 1 second in frames of 0.4 runs 0.4, 0.4 and 0.2. The
    // small threshold keeps a rounding remainder from costing an extra frame.
    for (; seconds > 1e-9; seconds -= secondsPerFrame) runFrame(std::min(seconds, secondsPerFrame));
    return *this;
}

Driver& Driver::waitUntil(const std::function<bool()>& condition, double gameSeconds, std::string_view what) {
    // The condition is tested before each frame, so one that already holds costs none. It is
    // called again after it first held, and must bear that.
    for (; gameSeconds > 0 && !condition(); gameSeconds -= frameTime) runFrame(frameTime);
    // Game time is used up, so frames of zero length go on for work that depends on real time,
    // with a short sleep between them to leave the processor to other threads.
    for (const auto deadline = std::chrono::steady_clock::now() + patience; !condition(); runFrame(0)) {
        if (std::chrono::steady_clock::now() > deadline) fail("waited in vain for " + std::string{what});
        std::this_thread::sleep_for(std::chrono::milliseconds{1});
    }
    return *this;
}

Driver& Driver::waitForText(std::string_view text, double gameSeconds) {
    return waitUntil([&] { return showsText(text); }, gameSeconds, text);
}

Driver& Driver::waitForPicture(std::string_view name, double gameSeconds) {
    return waitUntil([&] { return shows(name); }, gameSeconds, name);
}

Driver& Driver::press(Vec2 point) {
    // Remembered because release takes no point: the finger lifts where it last was.
    finger_ = point;
    simulate::pressMouse(Window::get().toMouse(point));
    return step();
}

Driver& Driver::moveTo(Vec2 point) {
    finger_ = point;
    simulate::moveMouse(Window::get().toMouse(point));
    return step();
}

Driver& Driver::release() {
    simulate::releaseMouse(Window::get().toMouse(finger_));
    step();
    engine_->draw();
    return *this;
}

Driver& Driver::tap(const Node* node) {
    // fail throws, so the lines below it can rely on the node.
    if (!node) fail("there is nothing to tap");
    return tap(node->toWorld(node->centre()));
}

Driver& Driver::tap(std::string_view picture) {
    const auto nodes = findPictures(picture);
    if (nodes.empty()) fail("nothing shows " + std::string{picture});
    return tap(nodes.back());
}

Driver& Driver::tapText(std::string_view text) {
    const Node* label = findText(text);
    if (!label) fail("nothing says " + std::string{text});
    return tap(label);
}

void Driver::glide(Vec2 to, int frames) {
    // Divides what is left by the frames left: from 0 to 8 in 4 frames the moves are 8/4, 6/3, 4/2
    // and 2/1. The last one divides by 1 and so ends on the target.
    for (; frames > 0; --frames) moveTo(finger_ + (to - finger_) / static_cast<float>(frames));
}

Driver& Driver::drag(Vec2 from, Vec2 to) {
    press(from).glide(to, 10);
    // Ten frames without a move before the finger lifts; fling leaves them out.
    return step(10).release();
}

Driver& Driver::fling(Vec2 from, Vec2 to) {
    press(from).glide(to, 6);
    return release();
}

Driver& Driver::type(std::string_view text) {
    simulate::type(text);
    return step();
}

Driver& Driver::key(EditKey key) {
    simulate::tapKey(key);
    return step();
}

Driver& Driver::minimise() {
    simulate::setMinimised(true);
    return step();
}

Driver& Driver::restore() {
    simulate::setMinimised(false);
    return step();
}

std::vector<Node*> Driver::visibleNodes() const {
    std::vector<Node*> nodes;
    // The overlay comes second, so its nodes count as being above those of the scene. A null scene
    // adds nothing.
    for (Node* root : {static_cast<Node*>(scene()), Stage::get().overlay()}) {
        collectVisible(root, {{}, windowSize()}, nodes);
    }
    return nodes;
}

std::vector<Node*> Driver::findPictures(std::string_view name) const {
    std::vector<Node*> nodes = visibleNodes();
    std::erase_if(nodes, [&](const Node* node) { return !pictureOf(node) || pictureOf(node)->name != name; });
    return nodes;
}

Node* Driver::findText(std::string_view text) const {
    Label* exact = nullptr;
    Label* containing = nullptr;
    for (Label* label : findAll<Label>()) {
        // Later labels overwrite earlier ones, which leaves the topmost. An exact match wins even
        // over a containing one drawn above it: "Play" is preferred to "Play again".
        if (label->text() == text) exact = label;
        if (label->text().find(text) != std::string::npos) containing = label;
    }
    return exact ? exact : containing;
}

std::vector<std::string> Driver::texts() const {
    std::vector<std::string> all;
    for (const Label* label : findAll<Label>()) all.push_back(label->text());
    return all;
}

std::vector<std::string> Driver::textRows(const Node& root) const {
    std::vector<Label*> labels = findAll<Label>();
    const auto isInside = [&root](const Node* node) {
        while (node && node != &root) node = node->parent();
        return node != nullptr;
    };
    std::erase_if(labels, [&](const Label* label) { return !isInside(label) || label->text().empty(); });
    // World y grows upwards, so the greatest top comes first.
    std::ranges::sort(labels, std::greater{}, [](const Label* label) { return label->worldBounds().top(); });

    // A label belongs to the row above when its middle lies within that row's height.
    std::vector<std::vector<const Label*>> rows;
    for (const Label* label : labels) {
        // The first label sets the height of its row. If it spans 100 down to 80, a label centred
        // at 85 joins it and one centred at 75 starts a new row.
        if (rows.empty() || label->worldBounds().centre().y < rows.back().front()->worldBounds().bottom())
            rows.emplace_back();
        rows.back().push_back(label);
    }
    std::vector<std::string> joined;
    for (auto& row : rows) {
        std::ranges::sort(row, std::less{}, [](const Label* label) { return label->worldBounds().left(); });
        joined.emplace_back();
        // Joined without a separator, so "Gold" beside "50" reads "Gold50".
        for (const Label* label : row) joined.back() += label->text();
    }
    return joined;
}

Image Driver::screenshot() {
    engine_->draw();
    return Renderer::get().readPixels();
}

Colour Driver::pixel(Vec2 point) {
    // Takes the same way from world to window as the touches do, so a pixel is read where a tap on
    // that point would land.
    const glm::ivec2 position = Window::get().toMouse(point);
    return screenshot().at(position.x, position.y);
}

Driver& Driver::saveScreenshot(const std::string& name) {
    engine_->draw();
    if (const char* folder = std::getenv("REEFRUN_SCREENSHOTS")) {
        std::filesystem::create_directories(folder);
        std::ofstream{std::filesystem::path{folder} / (name + ".png"), std::ios::binary} << screenshot().encodePng();
    }
    return *this;
}

void Driver::fail(const std::string& problem) const {
    // A set, so a picture shown by many nodes is named once.
    std::set<std::string> pictures;
    for (const Node* node : visibleNodes()) {
        if (const Picture* picture = pictureOf(node)) pictures.insert(picture->name);
    }
    throw std::runtime_error{fmt::format("{}\n  texts on screen: {}\n  pictures on screen: {}", problem,
                                         fmt::join(texts(), " | "), fmt::join(pictures, " "))};
}
