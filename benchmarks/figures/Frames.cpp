// The figures that time frames at the busy table.
#include <cstdlib>
#include <fstream>

#include "engine/render/Renderer.h"
#include "figures/Figures.h"
#include "play/HeadlessGame.h"
#include "replay/FloorReplay.h"
#include "replay/SdlReplay.h"
#include "support/FilledPixels.h"

namespace bench {
namespace {

using namespace engine;

constexpr int second = HeadlessGame::framesPerSecond;

/// Milliseconds, summed over the frames of a round. A figure is the median of its ratio in each round, so every
/// frame's work counts, and a round that the machine disturbed does not.
struct Round {
    double frame = 0, logic = 0, floor = 0, rectangles = 0, sdl = 0;
};

/// In frames; long enough for every seat to fire once.
constexpr int roundLength = 12;

double medianOf(const std::vector<Round>& rounds, auto figure) {
    std::vector<double> values;
    values.reserve(rounds.size());
    for (const Round& round : rounds) values.push_back(figure(round));
    return median(values);
}

/// A frame as the game drew it.
struct Recording {
    /// Each picture as the quad over the whole of it, however the game filled it.
    std::vector<DrawnQuad> rectangles;
    /// The quads that the game filled: a picture drawn through its outline comes in several.
    std::vector<DrawnQuad> pieces;
};

Recording recordFrame(HeadlessGame& game) {
    Recording recording;
    const auto into = [](std::vector<DrawnQuad>& quads) {
        return [&quads](const Quad& quad, const Picture& picture) {
            quads.push_back({quad, const_cast<Picture*>(&picture)});
        };
    };
    sigc::connection drawn = onQuadDrawn().connect(into(recording.rectangles));
    sigc::connection filled = onQuadFilled().connect(into(recording.pieces));
    game.draw();
    drawn.disconnect();
    filled.disconnect();
    return recording;
}

void checkSamePicture(const Image& game, const Image& replay, std::string_view replayName) {
    constexpr int rounding = 8;
    std::size_t different = 0;
    for (std::size_t i = 0; i < game.pixels().size(); ++i) {
        different += std::abs(game.pixels()[i].g - replay.pixels()[i].g) > rounding;
    }
    if (different > game.pixels().size() / 100) {
        throw std::runtime_error{fmt::format("{} differs from the game in {} pixels", replayName, different)};
    }
}

/// Into the folder that REEFRUN_SCREENSHOTS names, if any, to be looked at.
void saveFrame(const std::string& name) {
    if (const char* folder = std::getenv("REEFRUN_SCREENSHOTS")) {
        std::ofstream{std::filesystem::path{folder} / (name + ".png"), std::ios::binary}
            << Renderer::get().readPixels().encodePng();
    }
}

/// The comparisons mean something only if all draw the same.
void checkReplays(HeadlessGame& game, FloorReplay& floor, SdlReplay& sdl) {
    const Recording recording = recordFrame(game);
    const Image picture = Renderer::get().readPixels();
    saveFrame("busy-table");
    game.timeDrawWithoutRasterising();
    floor.time(recording.pieces);
    checkSamePicture(picture, Renderer::get().readPixels(), "the floor");
    floor.time(recording.rectangles);
    checkSamePicture(picture, Renderer::get().readPixels(), "the floor of rectangles");
    sdl.time(recording.rectangles);
    checkSamePicture(picture, sdl.readPixels(), "SDL's frame");
}

double timeUpdate(HeadlessGame& game) {
    game.awaitFrame();
    return millisecondsOf([&game] { game.update(); });
}

/// Of the median round of one sitting, in milliseconds a frame.
double timeLogic(HeadlessGame& game, std::size_t fishCount) {
    game.sitAtBusyTable(fishCount);
    game.warmUp();
    std::vector<double> rounds(2 * second / roundLength);
    for (double& round : rounds) {
        for (int frame = 0; frame < roundLength; ++frame) {
            round += timeUpdate(game);
            round += game.timeDrawWithoutRasterising();
        }
    }
    game.checkStillFiring();
    game.leaveTable();
    return median(rounds) / roundLength;
}

}  // namespace

void compareFrames() {
    HeadlessGame game;
    game.sitAtBusyTable();
    game.warmUp();
    FloorReplay floor;
    SdlReplay sdl;

    std::vector<Round> rounds(5 * second / roundLength);
    std::vector<double> pictureCounts, pieceCounts, overdraws;
    int drawCalls = 0;
    for (Round& round : rounds) {
        game.skip(second);
        for (int frame = 0; frame < roundLength; ++frame) {
            const double update = timeUpdate(game);
            const double drawn = millisecondsOf([&game] { game.draw(); });
            // The robots may catch a bomb. Its lightning is drawn into canvases, which no replay draws from its one
            // texture, and has figures of its own, which time it against these frames.
            if (game.showsLightning()) {
                --frame;
                continue;
            }
            round.frame += update + drawn;
            round.logic += update + game.timeDrawWithoutRasterising();
            const FilledPixels filled;
            const Recording recording = recordFrame(game);
            overdraws.push_back(filled.overdraw());
            round.floor += floor.time(recording.pieces);
            round.rectangles += floor.time(recording.rectangles);
            round.sdl += sdl.time(recording.rectangles);
            pictureCounts.push_back(static_cast<double>(recording.rectangles.size()));
            pieceCounts.push_back(static_cast<double>(recording.pieces.size()));
            drawCalls = std::max(drawCalls, Renderer::get().drawCalls());
        }
    }
    game.checkStillFiring();
    checkReplays(game, floor, sdl);

    const auto ratio = [&rounds](double Round::*over, double Round::*under) {
        return medianOf(rounds, [=](const Round& round) { return round.*over / round.*under; });
    };
    const auto time = [&rounds](double Round::*part) { return medianOf(rounds, std::mem_fn(part)) / roundLength; };
    report("frame_vs_floor", ratio(&Round::frame, &Round::floor));
    report("frame_vs_rectangles", ratio(&Round::frame, &Round::rectangles));
    report("frame_vs_sdl", ratio(&Round::frame, &Round::sdl));
    report("draw_calls", drawCalls, 0);
    report("logic_vs_floor", ratio(&Round::logic, &Round::floor));
    report("overdraw", median(overdraws));
    explain(
        "{:.0f} pictures in {:.0f} pieces: frame {:.2f} ms, logic {:.2f} ms, floor {:.2f} ms, rectangles {:.2f} ms, "
        "SDL {:.2f} ms",
        median(pictureCounts), median(pieceCounts), time(&Round::frame), time(&Round::logic), time(&Round::floor),
        time(&Round::rectangles), time(&Round::sdl));
}

/// The quads that GL is asked to fill while it lives, kept to be counted once the frames that drew them have been
/// timed, since counting takes longer than drawing.
class FilledQuads {
public:
    FilledQuads() : windowDensity_(Renderer::get().density()) {
        quads_.reserve(std::size_t{1} << 16);
        listener_ = onQuadFilled().connect([this](const Quad& quad, const Picture&) {
            // Where it lies at the window's pixels, so that it fills as many as it did in a canvas of fewer.
            Quad kept = quad;
            for (Vertex& corner : kept) corner.position *= Renderer::get().density() / windowDensity_;
            quads_.push_back(kept);
        });
    }
    FilledQuads(const FilledQuads&) = delete;
    FilledQuads& operator=(const FilledQuads&) = delete;
    ~FilledQuads() { listener_.disconnect(); }

    void restart() { quads_.clear(); }
    std::size_t size() const { return quads_.size(); }

    /// Hands them again to whoever counts what GL fills, which does not look at their pictures.
    void replay() {
        const Picture none;
        listener_.block();
        for (const Quad& quad : quads_) onQuadFilled().emit(quad, none);
        listener_.block(false);
    }

private:
    sigc::connection listener_;
    Vec2 windowDensity_;
    std::vector<Quad> quads_;
};

void compareBursts() {
    constexpr int bursts = 12;
    HeadlessGame game;
    game.sitAtBusyTable();
    game.warmUp();
    std::vector<double> busy, starts, burst, startQuads, busiestTiles, pixels;
    FilledQuads filledQuads;
    const auto timeFrame = [&] {
        filledQuads.restart();
        const double update = timeUpdate(game);
        return update + millisecondsOf([&game] { game.draw(); });
    };
    for (int round = 0; round < bursts; ++round) {
        // Long enough for the last lightning, and the catches that it brought, to be over.
        game.skip(2 * second);
        for (int frame = 0; frame < second; ++frame) busy.push_back(timeFrame());
        game.catchABomb();
        // Until then the catch goes to the server and back.
        double start = timeFrame();
        for (int frame = 1; !game.showsLightning(); ++frame) {
            if (frame == second) throw std::runtime_error{"the bomb's lightning did not begin"};
            start = timeFrame();
        }
        starts.push_back(start);
        startQuads.push_back(static_cast<double>(filledQuads.size()));
        for (int frame = 0; frame < second; ++frame) {
            burst.push_back(timeFrame());
            FilledPixels filled;
            filledQuads.replay();
            busiestTiles.push_back(filled.busiestTile());
            pixels.push_back(filled.total());
            if (round == 0 && frame == second / 10) saveFrame("burst");
        }
    }
    game.checkStillFiring();

    report("burst_vs_frame", median(burst) / median(busy));
    explain("busy frame {:.2f} ms, lightning {:.2f} ms, filling {:.2f} M pixels with {:.0f} k in the busiest tile",
            median(busy), median(burst), median(pixels) / 1e6, median(busiestTiles) / 1e3);
    report("burst_start_vs_frame", median(starts) / median(busy));
    explain("its first frame {:.2f} ms, filling {:.1f} k quads", median(starts), median(startQuads) / 1e3);
}

void crowdTheTable() {
    constexpr int sittings = 5;
    HeadlessGame game;
    std::vector<double> usual, crowded, growth;
    for (int sitting = 0; sitting < sittings; ++sitting) {
        usual.push_back(timeLogic(game, BusyTable::usualFish));
        crowded.push_back(timeLogic(game, 10 * BusyTable::usualFish));
        growth.push_back(crowded.back() / usual.back());
    }
    report("logic_growth", median(growth));
    explain("{:.2f} ms at 100 fish, {:.2f} ms at 1,000", median(usual), median(crowded));
}

void playTenMinutes() {
    HeadlessGame game;
    game.sitAtBusyTable();
    std::vector<double> frames(std::size_t{10} * 60 * second);
    for (double& frame : frames) {
        frame = timeUpdate(game);
        frame += millisecondsOf([&game] { game.draw(); });
    }
    game.checkStillFiring();

    report("worst_frame", percentile(frames, 99.9) / median(frames));
    explain("median {:.2f} ms, 99.9th percentile {:.2f} ms, longest {:.2f} ms", median(frames),
            percentile(frames, 99.9), std::ranges::max(frames));
}

}  // namespace bench
