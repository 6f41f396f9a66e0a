// Runs the real engine headless on a clock of its own, and plays it like a person: by what is on screen and where.
// A test owns it. Whatever cannot be found or never happens throws, which fails the test and says what was on screen.
#pragma once

#include <functional>
#include <mutex>
#include <set>
#include <typeinfo>

#include "engine/core/Engine.h"
#include "engine/input/TextTarget.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "support/TempDirectory.h"

struct DriverOptions {
    engine::Size window{1136, 640};
    /// When empty, a new directory that `Driver::writeAsset` fills.
    std::filesystem::path assetRoot;
    /// When empty, a new directory.
    std::filesystem::path dataDirectory;
    std::string packageName = "app";
    /// 12:00 UTC on a Wednesday.
    engine::Clock::WallTime start = std::chrono::sys_days{std::chrono::June / 10 / 2026} + std::chrono::hours{12};
};

class Driver {
public:
    using Node = engine::Node;
    using Vec2 = engine::Vec2;
    static constexpr double frameTime = 1.0 / 60;

    /// Opens the window on an empty scene.
    explicit Driver(const DriverOptions& options = {});
    /// Fails the test if anything was asked for and missing, unless `expectMissing` named it.
    virtual ~Driver();

    engine::Engine& engine() { return *engine_; }
    engine::Scene* scene() const;
    void writeAsset(const std::filesystem::path& name, std::string_view bytes) const;
    void expectMissing(const std::string& name) { expectedMissing_.insert(name); }
    /// Everything logged so far.
    std::string log() const;

    // Time. Frames are drawn only by touches and by the calls that need pixels.

    Driver& step(int frames = 1);
    /// In frames of the given length; long ones pass minutes quickly.
    Driver& advance(double seconds, double secondsPerFrame = frameTime);
    /// Runs frames until it holds. Game time stops after `gameSeconds`, while sockets and threads get half a minute.
    Driver& waitUntil(const std::function<bool()>& condition, double gameSeconds = 10, std::string_view what = "it");
    Driver& waitForText(std::string_view text, double gameSeconds = 10);
    Driver& waitForPicture(std::string_view name, double gameSeconds = 10);
    template <class T>
    Driver& waitFor(double gameSeconds = 10) {
        return waitUntil([this] { return find<T>() != nullptr; }, gameSeconds, typeid(T).name());
    }
    template <class T>
    Driver& waitUntilGone(double gameSeconds = 10) {
        return waitUntil([this] { return find<T>() == nullptr; }, gameSeconds, std::string{"no "} + typeid(T).name());
    }

    // Hands. Points are in world space. A tap lands on the middle of its target, on whatever is topmost there.

    Driver& press(Vec2 point);
    Driver& moveTo(Vec2 point);
    Driver& release();
    Driver& tap(Vec2 point) { return press(point).release(); }
    Driver& tap(const Node* node);
    /// The topmost node that shows this picture.
    Driver& tap(std::string_view picture);
    Driver& tapText(std::string_view text);
    /// The finger rests before it lifts, so nothing glides on.
    Driver& drag(Vec2 from, Vec2 to);
    /// A quick drag that lifts while moving.
    Driver& fling(Vec2 from, Vec2 to);
    Driver& type(std::string_view text);
    Driver& key(engine::EditKey key);
    /// Types into the open input bar and presses Return.
    Driver& enter(std::string_view text) { return type(text).key(engine::EditKey::commit); }
    Driver& back() { return key(engine::EditKey::cancel); }
    Driver& minimise();
    Driver& restore();

    // Eyes. They see what is visible and neither clipped nor off the window, even under a dialog; lists are in
    // drawing order.

    template <class T>
    std::vector<T*> findAll() const {
        std::vector<T*> found;
        for (Node* node : visibleNodes()) {
            if (auto* match = dynamic_cast<T*>(node)) found.push_back(match);
        }
        return found;
    }
    /// The topmost, or null.
    template <class T>
    T* find() const {
        const auto all = findAll<T>();
        return all.empty() ? nullptr : all.back();
    }
    std::vector<Node*> findPictures(std::string_view name) const;
    /// The topmost label with exactly this text, or else the topmost that contains it.
    Node* findText(std::string_view text) const;
    bool shows(std::string_view picture) const { return !findPictures(picture).empty(); }
    bool showsText(std::string_view text) const { return findText(text) != nullptr; }
    std::vector<std::string> texts() const;
    /// The texts of the labels inside `root`, as a reader reads them: each row joined from left to right, from the top.
    std::vector<std::string> textRows(const Node& root) const;

    engine::Image screenshot();
    engine::Colour pixel(Vec2 point);
    /// Writes "<name>.png" into the folder that REEFRUN_SCREENSHOTS names. Without one the frame is only drawn.
    Driver& saveScreenshot(const std::string& name);

protected:
    /// Runs before every frame: the place to let peers answer, so that a slow machine costs no game time.
    virtual void beforeFrame() {}

private:
    void runFrame(double seconds);
    void glide(Vec2 to, int frames);
    std::vector<Node*> visibleNodes() const;
    [[noreturn]] void fail(const std::string& problem) const;

    TempDirectory scratch_;
    mutable std::mutex logMutex_;
    std::string log_;
    std::set<std::string> missing_;
    std::set<std::string> expectedMissing_;
    sigc::connection missingListener_;
    std::unique_ptr<engine::Engine> engine_;
    Vec2 finger_;
};
