// Goes back and forth between the lobby and a table of the real game server, which lives in this process as it does
// in the desktop program's.
#include "figures/Figures.h"
#include "figures/ProcessMemory.h"
#include "play/HeadlessGame.h"

namespace bench {
namespace {

double megabytesAfter(int visits, HeadlessGame& game) {
    while (visits-- > 0) {
        game.sitAtRealTable();
        game.skip(2 * HeadlessGame::framesPerSecond);
        game.leaveTable();
        game.skip(HeadlessGame::framesPerSecond / 2);
    }
    return megabytesOf("VmRSS:");
}

}  // namespace

void visitRooms() {
    HeadlessGame game;
    const double early = megabytesAfter(10, game);
    const double late = megabytesAfter(190, game);
    report("memory_growth", late / early, 3);
    explain("{:.1f} MB after 10 visits, {:.1f} MB after 200", early, late);
}

}  // namespace bench
