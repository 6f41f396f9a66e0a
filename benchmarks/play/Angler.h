// What the benchmarks' player does. Each step only sets out: the frames that follow bring the next scene.
#pragma once

#include <optional>

namespace bench::angler {

enum class Place { elsewhere, loginPage, lobby, table };

Place place();

/// With a store identity, and with the table's effects switched on.
void logIn();
/// The first room, at the game server that the login named or at the one on this port.
void enterRoom(std::optional<int> port = std::nullopt);
/// Puts a finger on the table. The cannon fires at the cool-down for as long as it stays there.
void openFire();
/// Moves the finger from side to side; for every frame.
void sweep();
void leaveRoom();

}  // namespace bench::angler
