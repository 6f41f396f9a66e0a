// The fish models that the client treats apart from the rest, by the id that the game server gives each one. A fish
// model's pictures carry the same number.
#pragma once

namespace fishModel {

/// Of the ordinary fish, those that die with one of the common sounds.
inline constexpr int firstSmall = 1001, lastSmall = 1014;
inline constexpr int swordfish = 1015, hammerhead = 1016, whaleShark = 1017, goldenShark = 1018, orca = 1019;
inline constexpr int goldenCrab = 1020, goldenKoi = 1021, goldenDragon = 1022;
/// Each blasts the fish around it when it dies.
inline constexpr int bomb = 1023, lightning = 1024;

}  // namespace fishModel
