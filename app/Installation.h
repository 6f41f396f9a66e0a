// Where the build has put what the program needs: in folders beside the one that holds the program itself.
#pragma once

#include <filesystem>

namespace app {

inline constexpr const char* packageName = "com.zu.game.reefrun";

std::filesystem::path assetRoot();
std::filesystem::path javaClasses();
std::filesystem::path gameLibrary();

}  // namespace app
