/*
 * Derives each path from the running program's own, whatever the working directory.
 */
#include "Installation.h"

namespace app {
namespace {

std::filesystem::path installation() {
    // Drops the file name, then its folder: /opt/game/bin/reefrun gives /opt/game.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

}  // namespace

std::filesystem::path assetRoot() {
    return installation() / "assets";
}

std::filesystem::path javaClasses() {
    return installation() / "java";
}

std::filesystem::path gameLibrary() {
    return installation() / "lib/libreefrun.so";
}

}  // namespace app
