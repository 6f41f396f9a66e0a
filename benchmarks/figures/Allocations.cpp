// Counts every `new` of the game's thread, in all of the program's libraries. What the GL driver takes for itself with
// `malloc` is not the game's to save.
#include <cstdlib>
#include <new>
#include <set>

#include "Utils/SocketUtil/FishSocketUtil.h"
#include "engine/io/HttpClient.h"
#include "engine/render/Batch.h"
#include "figures/Figures.h"
#include "play/HeadlessGame.h"
#include "room/ecs/World.h"
#include "room/scene/FishGameScene.h"

namespace {

thread_local long allocations = 0;

}  // namespace

void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc{};
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace bench {
namespace {

void collect(const Node& node, std::vector<const Node*>& nodes) {
    nodes.push_back(&node);
    for (const Node* child : node.children()) collect(*child, nodes);
}

LinkTraffic traffic() {
    return FishSocketUtil::getInstance()->traffic();
}

/// How many different glyphs have been on screen, this frame's included. One is born when a text first needs it.
std::size_t countGlyphs(HeadlessGame& game) {
    static std::set<const Picture*> seen;
    sigc::connection listener = onQuadDrawn().connect([](const Quad&, const Picture& picture) {
        if (picture.name.empty()) seen.insert(&picture);
    });
    game.timeDrawWithoutRasterising();
    listener.disconnect();
    return seen.size();
}

/// All that is born or dies: nodes, entities, glyphs, and the messages and web requests that the game makes.
struct Census {
    explicit Census(HeadlessGame& game) : glyphs(countGlyphs(game)) {
        const auto& room = dynamic_cast<FishGameScene&>(*Stage::get().runningScene());
        collect(room, nodes);
        entitiesBorn = room.world().getEntityManager().getTotalCreated();
        entitiesAlive = room.world().getEntityManager().getEntityCount();
    }
    bool operator==(const Census&) const = default;

    std::vector<const Node*> nodes;
    int entitiesBorn;
    int entitiesAlive;
    std::size_t glyphs;
    std::uint64_t messagesSent = traffic().framesSent;
    bool webIsIdle = HttpClient::get().isIdle();
};

/// Plays a frame; nothing unless it was a quiet one.
std::optional<long> allocationsOfFrame(HeadlessGame& game) {
    const std::uint64_t heardBefore = traffic().framesReceived;
    game.awaitFrame();
    const bool hasNews = traffic().framesReceived != heardBefore;
    const Census census{game};

    const long before = allocations;
    game.update();
    game.timeDrawWithoutRasterising();
    const long made = allocations - before;
    return hasNews || Census{game} != census ? std::nullopt : std::optional{made};
}

}  // namespace

void countAllocations() {
    constexpr int frames = 60 * HeadlessGame::framesPerSecond;
    HeadlessGame game;
    game.sitAtBusyTable();
    game.warmUp();

    std::vector<long> quiet;
    for (int frame = 0; frame < frames; ++frame) {
        if (const auto made = allocationsOfFrame(game)) quiet.push_back(*made);
    }
    game.checkStillFiring();
    if (quiet.empty()) throw std::runtime_error{"no frame was quiet"};

    report("quiet_allocations", static_cast<double>(std::ranges::max(quiet)), 0);
    explain("the most in any of {} quiet frames among {}; {} had none", quiet.size(), frames,
            std::ranges::count(quiet, 0));
}

}  // namespace bench
