// Turns the sources under art/ and the hand-written files under assets/ into the folder that the game loads.

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include "core/Oven.h"
#include "fish/Fish.h"
#include "interface/Interface.h"
#include "sound/Sounds.h"
#include "svg/Pictures.h"

namespace {

bake::Plan planEverything(const std::filesystem::path& art, const std::filesystem::path& assets) {
    // Pictures and the interface both draw on these definitions, so they are read before either is
    // planned.
    const auto shared = bake::Definitions::ofFolder(art / "shared");
    bake::Plan plan{art};
    bake::planSounds(plan);
    bake::planPictures(plan, shared);
    bake::planFish(plan);
    bake::planInterface(plan, shared, assets);
    plan.copyFolder(assets);
    return plan;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path art, assets, out;
    CLI::App app{"Bakes the game's pictures, fonts and sounds from their sources."};
    app.add_option("--art", art, "The sources")->required()->check(CLI::ExistingDirectory);
    app.add_option("--assets", assets, "Files to copy as they are")->required();
    app.add_option("--out", out, "The folder to fill")->required();
    // Returns from main at once after a usage error or a request for help.
    CLI11_PARSE(app, argc, argv);

    try {
        // On Linux this path is the running program itself, so a changed tool gets a different
        // version.
        const auto toolVersion = bake::digest(bake::readFile("/proc/self/exe"));
        // Planning happens inside the try block too, so an exception from a faulty source ends in
        // a message and a failing exit code, like one from baking.
        const auto outcome = bake::Oven{out, toolVersion}.bake(planEverything(art, assets));
        fmt::print("{} baked, {} up to date, {} removed\n", outcome.baked, outcome.upToDate, outcome.removed);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "bake: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
