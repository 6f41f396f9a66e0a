/*
 * Checks how Files finds, reads, lists and writes files, using a temporary folder that holds the
 * assets and, beside them, the writable data. Each test lays out its files on disk first and then
 * asks for them by name, so the expected texts tell which of several candidates was chosen.
 */
#include "platform/io/FilesFixture.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::ElementsAre;
using FileAccess = FilesFixture;

TEST_F(FileAccess, LooksThroughTheSearchPathsInOrderAndThenAtTheRoot) {
    // Each file holds its own path as text. "image/c" is a folder, so a search for "c" must pass
    // over it and go on to the file at the root.
    for (const std::string name : {"image/a", "image/game/a", "a", "image/game/b", "b", "c", "image/c/folder"}) {
        disk.write("assets/" + name, name);
    }
    files.setSearchPaths({"image", "image/game"});

    EXPECT_EQ(files.read("a"), "image/a");
    EXPECT_EQ(files.read("b"), "image/game/b");
    EXPECT_EQ(files.read("c"), "c");
    EXPECT_EQ(files.read(files.fullPath("b")), "image/game/b");
    EXPECT_FALSE(files.exists(""));
    EXPECT_THAT(files.list("image/game"), ElementsAre("a", "b"));
}

TEST_F(FileAccess, NoNameReachesOutsideTheTwoFolders) {
    disk.write("secret", "x");
    disk.write("assets-private/secret", "x");
    disk.write("assets/a", "x");
    files.setSearchPaths({"image"});

    // "assets-private" begins with the same letters as the asset folder, which a plain comparison
    // of prefixes would let through. Five steps up from the writable path reach the temporary
    // folder itself. Cut at its zero byte, "a\0.png" would name an asset that exists.
    for (const std::string& name :
         {"../secret"s, "../../secret"s, "../assets-private/secret"s, (disk.path() / "secret").string(),
          files.writablePath() + "../../../../../secret", "a\0.png"s, "..\0/a"s}) {
        EXPECT_FALSE(files.exists(name)) << name;
        EXPECT_FALSE(files.read(name)) << name;
        EXPECT_FALSE(files.write(name, "overwritten")) << name;
    }
    EXPECT_FALSE(files.write(files.fullPath("a"), "assets are read-only"));
    EXPECT_TRUE(files.list("..").empty());
}

TEST_F(FileAccess, WritesPrivatelyIntoADirectoryLaidOutLikeADevice) {
    const std::string notices = files.writablePath() + "msg/saved.json";
    ASSERT_TRUE(files.write(notices, "a longer first text"));
    // The shorter text must replace the longer one entirely, zero byte included, and leave no
    // other file in the folder.
    ASSERT_TRUE(files.write(notices, "a\0b"s));
    EXPECT_EQ(files.read(notices), "a\0b"s);
    EXPECT_THAT(files.list(files.writablePath() + "msg"), ElementsAre("saved.json"));
    EXPECT_EQ(fs::status(notices).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(disk.path() / "data/data/data/com.example/files/msg").permissions(), fs::perms::owner_all);

    // Four steps up from the files folder is the root of the simulated device, where devicePath
    // finds the same picture.
    ASSERT_TRUE(files.write(files.writablePath() + "../../../../sdcard/DCIM/Camera/a.png", "picture"));
    EXPECT_EQ(files.read(files.devicePath("/sdcard/DCIM/Camera/a.png")), "picture");
}

TEST_F(FileAccess, OverridesComeBeforeThePackAndThePackBeforeTheAssets) {
    for (const std::string name : {"overridden", "packed", "plain"}) disk.write("assets/image/" + name, "disk");
    files.setSearchPaths({"image"});
    files.setOverride("image/overridden", "override");
    // This pack claims every name but "image/plain", so it also claims the overridden one and yet
    // loses to the override.
    files.setPack({{.has = [](const std::string& name) { return name != "image/plain"; },
                    .read = [](const std::string& name) { return "pack " + name; }}});

    EXPECT_EQ(files.read("overridden"), "override");
    EXPECT_EQ(files.read("packed"), "pack image/packed");
    EXPECT_EQ(files.read("plain"), "disk");
    EXPECT_TRUE(files.exists("assets/only-packed"));

    files.setPack(std::nullopt);
    EXPECT_EQ(files.read("packed"), "disk");
}

}  // namespace
