// The whole game with its local servers, at 1136x640 and on a clock that moves a sixtieth of a second a frame, however
// long the frame takes. A measurement owns it, and a process can run only one.
#pragma once

#include <atomic>
#include <memory>

#include "LocalServers.h"
#include "engine/core/Engine.h"
#include "play/Angler.h"
#include "play/BusyTable.h"
#include "support/TempDirectory.h"

class GameApplication;

namespace bench {

class HeadlessGame {
public:
    static constexpr int framesPerSecond = 60;

    /// Launches the game and logs in.
    HeadlessGame();
    ~HeadlessGame();

    /// These two end with the player's finger on the table.
    void sitAtBusyTable(std::size_t fishCount = BusyTable::usualFish);
    void sitAtRealTable();
    void leaveTable();
    /// Plays until the spotlight on the player's seat has gone and the table is in full swing.
    void warmUp();
    /// Plays without drawing more than the last frame.
    void skip(int frames);
    const BusyTable& busyTable() const { return *busyTable_; }
    /// Has the player catch a bomb in the middle of the busy table. Its lightning begins in one of the next frames,
    /// which draws all its bolts.
    void catchABomb();
    /// Whether the table shows a blast's lightning.
    bool showsLightning() const;
    /// Throws unless the player has been firing at the cool-down ever since sitting down at the busy table.
    void checkStillFiring() const;

    /// What the world does between two frames: the clock moves, the finger too, and the servers answer.
    void awaitFrame();
    void update() { engine_.update(); }
    /// Up to the last pixel.
    void draw();
    /// The milliseconds of `draw`, GL calls included, when the driver throws every triangle away.
    double timeDrawWithoutRasterising();

private:
    void pass(std::chrono::duration<double> time);
    void waitFor(angler::Place place);
    void sitDown(std::optional<int> port);

    TempDirectory directory_;
    std::atomic<server::Millis> serverTime_;
    server::LocalServers servers_;
    std::unique_ptr<GameApplication> application_;
    engine::Engine engine_;
    std::optional<BusyTable> busyTable_;
    int framesAtTable_ = 0;
};

}  // namespace bench
