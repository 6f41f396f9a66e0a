/*
 * Checks that Store brings its values back from disk and recovers from files it cannot read.
 */
#include "engine/io/Store.h"

#include "platform/io/FilesFixture.h"

namespace {

using engine::Store;
using namespace std::string_literals;
using KeyValueStore = FilesFixture;

TEST_F(KeyValueStore, ValuesOfEveryTypeSurviveARestart) {
    // Quotes, backslashes, line breaks and a line reading "end" all have a meaning in the stored
    // file, so they must be escaped in keys as well as in values.
    const std::string awkward = "渔夫 \"🐟\" \\\nend\n\0!"s;
    {
        Store store;
        store.set("flag", false);
        store.set("count", -7);
        store.set("volume", 0.1F);
        store.set(awkward, awkward);
        store.set("empty", "");
    }
    const Store store;
    EXPECT_FALSE(store.getBool("flag", true));
    EXPECT_EQ(store.getInt("count"), -7);
    EXPECT_EQ(store.getFloat("volume"), 0.1F);
    EXPECT_EQ(store.getString(awkward), awkward);
    EXPECT_EQ(store.getString("empty", "fallback"), "");
    EXPECT_EQ(store.getString("count", "another type"), "another type");
    EXPECT_TRUE(store.getBool("absent", true));
}

TEST_F(KeyValueStore, EveryCorruptFileIsSetAsideAndKept) {
    const std::string path = Store{}.path();
    // The third text lacks its closing "end" line, and the fourth has a number with a letter after
    // it.
    const std::vector<std::string> corrupt{"", "\xFF\xFE garbage", "int \"a\" \"1\"\n", "int \"a\" \"1x\"\nend\n"};
    for (const std::string& bytes : corrupt) {
        files.write(path, bytes);
        Store store;
        EXPECT_EQ(store.getInt("a"), 0) << bytes;
        // Writes a good file in place of the corrupt one, which the next round overwrites again.
        store.set("b", 2);
    }
    EXPECT_EQ(Store{}.getInt("b"), 2);

    std::vector<std::string> kept;
    for (const std::string& name : files.list(files.writablePath())) {
        if (files.writablePath() + name != path) kept.push_back(*files.read(files.writablePath() + name));
    }
    EXPECT_EQ(kept, corrupt);
}

}  // namespace
