/*
 * Checks that property lists are read leniently value by value but refused as a whole when their
 * structure is broken.
 */
#include "engine/io/Plist.h"

#include <gmock/gmock.h>

namespace {

using namespace engine;

TEST(PropertyList, ReadsNestedValuesAndGivesEmptyOnesForTheRest) {
    const Plist plist = Plist::parse(R"(<?xml version="1.0"?><plist><dict>
        <key>frame</key><string>{{1, -2.5},{3e1,4}}</string>
        <key>list</key><array><integer> 7</integer><true/><false/><real>nan</real><real>1e99</real></array>
        </dict></plist>)")
                            .value();

    EXPECT_EQ(plist["frame"].rect(), (Rect{{1, -2.5}, {30, 4}}));
    // A value asked for as something it is not gives an empty result instead of an error.
    EXPECT_EQ(plist["frame"].point(), Vec2{});
    const auto& list = plist["list"].items();
    ASSERT_EQ(list.size(), 5);
    EXPECT_EQ(list[0].number(), 7);
    EXPECT_TRUE(list[1].flag());
    EXPECT_FALSE(list[2].flag());
    // Neither "nan" nor 1e99, which is beyond the range of a float, counts as a number, so the
    // caller's fallback comes back.
    EXPECT_EQ(list[3].number(-1), -1);
    EXPECT_EQ(list[4].number(-1), -1);
    EXPECT_FALSE(plist.has("absent"));
    EXPECT_EQ(plist["absent"]["deeper"].number(3), 3);
}

TEST(PropertyList, RefusesWhatIsCorruptOrNestedWithoutEnd) {
    // The deep list is well formed and refused only for its depth, which could exhaust the stack
    // of a parser that calls itself at each level.
    constexpr int depth = 100'000;
    std::string deep = "<plist>";
    for (int level = 0; level < depth; ++level) deep += "<array>";
    for (int level = 0; level < depth; ++level) deep += "</array>";
    deep += "</plist>";
    for (const std::string& xml :
         std::vector<std::string>{"", "<plist><dict><key>cut", "<html><dict/></html>", "<plist/>", deep}) {
        EXPECT_FALSE(Plist::parse(xml)) << xml.substr(0, 40);
    }
}

}  // namespace
