// Whatever the code or the server's catalog names must exist, also on the paths that no other test takes. The driver
// fails a test for each name that was asked for and missing.
#include <gmock/gmock.h>

#include <fstream>
#include <regex>

#include "Classes/support/TestGame.h"
#include "catalog/Catalog.h"
#include "common/Texts.h"
#include "engine/io/Files.h"
#include "engine/render/Pictures.h"
#include "lobby/login/LoadingScene.h"

namespace {

/// The first group of every match in the game's sources, but for comments.
std::set<std::string> inTheSources(std::string_view hint, const std::regex& pattern) {
    std::set<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator{REEFRUN_GAME_SOURCES}) {
        if (!entry.is_regular_file()) continue;
        std::ifstream source{entry.path()};
        for (std::string line; std::getline(source, line);) {
            // The hint is a cheap plain search that spares most lines the regex. A line with "// "
            // anywhere in it is passed over whole, including the code before the comment.
            if (line.find(hint) == std::string::npos || line.find("// ") != std::string::npos) continue;
            for (std::sregex_iterator match{line.begin(), line.end(), pattern}, end; match != end; ++match) {
                found.insert(match->str(1));
            }
        }
    }
    return found;
}

TEST(AssetNames, EveryFileAndTextThatTheCodeNamesExists) {
    TestGame game;
    // Loaded before hasFrame is asked below, so that a name may be a frame of this art instead of
    // a file of its own.
    LoadingScene::loadTableArt();

    // Pictures that the game writes.
    const std::regex written{".*share\\.png"};
    // The name must fill the quotes, and % is not among its characters, so numbered patterns such
    // as FishDying%02d.mp3 do not match here; the next test spells those out. The raw string needs
    // its re delimiter because the pattern itself contains )".
    const auto files = inTheSources("\"", std::regex{R"re("([a-zA-Z][\w/-]*\.(png|jpg|fnt|ttf|mp3|plist|[fv]sh))")re"});
    // Without this, a pattern or source path that finds nothing would let the loop below pass with
    // nothing checked.
    ASSERT_THAT(files, testing::IsSupersetOf({"guanbi_01.png", "fonts/shuzi.fnt", "audio/Effect/SwitchSilo.mp3"}));
    for (const std::string& file : files) {
        EXPECT_TRUE(Files::get().exists(file) || Pictures::get().hasFrame(file) || std::regex_match(file, written))
            << file;
    }

    // The \b keeps out calls whose name merely ends in text, such as context("x").
    const auto keys = inTheSources("text(", std::regex{R"re(\btext\("(\w+)")re"});
    ASSERT_THAT(keys, testing::Contains("btn_title_confirm"));
    // Asking is the whole check: the driver fails the test for a key that is missing.
    for (const std::string& key : keys) text(key);
    for (const std::string& key : inTheSources("setting(", std::regex{R"re(\bsetting\("(\w+)")re"})) setting(key);
}

TEST(AssetNames, EveryNumberedFileAndEveryPictureOfTheCatalogExists) {
    TestGame game;
    LoadingScene::loadTableArt();
    const auto expectFile = [](const std::string& file) { EXPECT_TRUE(Files::get().exists(file)) << file; };

    // Both ends are included: 8 to 10 gives HitFish08, HitFish09 and HitFish10. Only the first row
    // spells out the tuple, and the others take their type from it.
    for (const auto& [pattern, first, last] : {std::tuple{"audio/Effect/FishDying%02d.mp3", 1, 7},
                                               {"audio/Effect/HitFish%02d.mp3", 8, 10},
                                               {"audio/Effect/SoundBigScore%02d.mp3", 0, 1},
                                               {"ditu%03d.png", 1, 3},
                                               {"touxiang_%02d.png", 1, 9}}) {
        for (int number = first; number <= last; ++number) expectFile(formatted(pattern, number));
    }

    const server::Catalog& catalog = server::catalog();
    for (const auto& item : catalog.items) expectFile(item.picture + ".png");
    for (const auto& goods : catalog.goods) expectFile(goods.picture + ".png");
    for (const auto& gift : catalog.gifts) expectFile(gift.picture + ".png");
    for (const auto& task : catalog.tasks) {
        expectFile(formatted("bg_renwu_%02d.png", task.icon));
        expectFile(formatted("fish_encyclopedia_fish_%d.png", task.fish));
    }
    for (const auto& room : catalog.rooms) {
        expectFile(formatted("room_%02d.png", room.id));
        // A room whose pic is "3" asks for fish_103_01.png. Like the texts above, a missing frame
        // is reported by the driver, not by an expectation here.
        Pictures::get().frame("fish_10" + room.pic + "_01.png");
    }
}

}  // namespace
