/*
 * Checks the text helpers, the quoted-text files and the JSON values on small literal inputs.
 * Cases that read assets or the log build a Driver and write files through it. The TextUtils
 * singleton outlives a test and caches what it read, so the file cases clear that cache before
 * they write. The JSON cases parse a literal, then read, edit or dump it.
 */
#include <gmock/gmock.h>
#include <cstdlib>

#include "Utils/Formatting.h"
#include "Utils/Json.h"
#include "Utils/LanguageUtils.h"
#include "Utils/StringNode.h"
#include "Utils/StringUtil.h"
#include "Utils/TextUtils.h"
#include "Utils/WideString.h"
#include "common/Texts.h"
#include "support/Driver.h"

using namespace std::string_literals;
using engine::Colour;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

TEST(Strings, SplittingAndReplacingKeepEmptyPieces) {
    EXPECT_THAT(StringUtil::split("a,,b,", ","), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(StringUtil::split("ab", ""), ElementsAre("ab"));
    // This split reads integers: the empty first piece is 0, "5x" stops at 5, the last number is
    // clamped, and the empty end piece is dropped, unlike above.
    EXPECT_THAT(TextUtils::split(",5x,-2,99999999999,", ","), ElementsAre(0, 5, -2, INT32_MAX));
    EXPECT_THAT(TextUtils::split("", ","), IsEmpty());
    // Text just put in is not searched again, or replacing a with aa would not end.
    EXPECT_EQ(StringUtil::Replace("a-a", "a", "aa"), "aa-aa");

    std::string padded = " \ta \n ";
    // Takes off spaces alone; Trim below also takes tabs and line ends, and edits in place.
    EXPECT_EQ(TextUtils::trim(padded), "\ta \n");
    StringUtil::Trim(padded);
    EXPECT_EQ(padded, "a");
}

TEST(Strings, CharactersAreCountedAndCutWhole) {
    // A Chinese character counts as two here, so 2 + 2 + 1 = 5, while StringSub and
    // StringLimitInChars count it as one.
    EXPECT_EQ(StringNode::getCharLength("捕鱼a"), 5);
    EXPECT_EQ(StringNode::StringSub("捕鱼a", 2), "捕鱼");
    EXPECT_EQ(StringNode::StringSub("a\xE6", 5), "a\xE6");
    EXPECT_TRUE(StringNode::StringLimitInChars("捕鱼a", 3));
    EXPECT_FALSE(StringNode::StringLimitInChars("捕鱼a", 2));

    EXPECT_EQ(utf8toWStr("aé鱼🐟"), L"aé鱼🐟");
    EXPECT_EQ(wstrToUtf8(L"aé鱼🐟\x110000"), "aé鱼🐟?");
    // The s suffix keeps the zeros inside the literal. The dash and the é that follow a broken
    // start are still read.
    EXPECT_TRUE(utf8toWStr("\x80-\xE6-\xE6\xC3\xA9\xE6\x8D") == L"\0-\0-é\0"s);
}

TEST(Strings, FormattedTextsAreWholeOrShownAsTheyStand) {
    const Driver driver;
    const std::string longText(20'000, 'x');
    EXPECT_EQ(easy_sprintf("%s鱼", longText), longText + "鱼");
    EXPECT_EQ(StringUtil::Format("%@ %d", "a", 1), "a 1");
    // With an argument short, the pattern comes back unfilled and is logged.
    EXPECT_EQ(easy_sprintf("%s and %d", "one"), "%s and %d");
    EXPECT_THAT(driver.log(), testing::HasSubstr("%s and %d"));
    // 360061 = 100 * 3600 + 61, so hours run past 24 instead of turning into days.
    EXPECT_EQ(easy_timeStr(360'061), "100:01:01");
    EXPECT_EQ(easy_datetimeStr(INT64_MAX), "");
}

TEST(Strings, ColoursEscapesAndVersionsAreRead) {
    // After F the parts are fractions of 255: 0.5 gives 127.5, cut to 127.
    for (const char* orange : {"255,127,0", "#Ff7f00", "F1,0.5,0"}) {
        EXPECT_EQ(StringUtil::getColor3BWithString(orange), Colour(255, 127, 0)) << orange;
    }
    for (const char* tooShort : {"", "#fff", "1,2", "f"}) {
        EXPECT_EQ(StringUtil::getColor3BWithString(tooShort), Colour(255, 0, 0)) << tooShort;
    }
    EXPECT_EQ(StringUtil::DecodeURL("%e9%B1%BC%20a%4"), "鱼 a%4");
    // Builds compare as numbers; as text, 3 would come after 10.
    EXPECT_EQ(StringUtil::compareVersion("1.5-3", "1.5-10"), StringUtil::olderBuild);
    EXPECT_EQ(StringUtil::compareVersion("2", "1.9-4"), StringUtil::newerRelease);
}

TEST(TextFiles, OnlyWhatIsQuotedCountsAndTheLastValueWins) {
    Driver driver;
    auto* texts = TextUtils::getInstance();
    texts->clearTextCache();
    // Without the file the answer is the file's name; without the key, as at the end, it is the
    // key.
    EXPECT_EQ(texts->getLocalString("words", "a"), "words");

    driver.writeAsset("words", "\"a\" = \"1\";\n// note\n\"empty\" = \"\";\n\"a\" = \"2\";\n\"open\" = \"to the end");
    EXPECT_EQ(texts->getLocalString("words", "a"), "2");
    EXPECT_EQ(texts->getLocalString("words", "empty"), "");
    EXPECT_EQ(texts->getLocalString("words", "open"), "to the end");
    EXPECT_EQ(texts->getLocalString("words", "absent"), "absent");
}

TEST(TextFiles, EverybodyButEnglishSpeakersGetsTheChineseFile) {
    Driver driver;
    auto* texts = TextUtils::getInstance();
    texts->clearTextCache();
    driver.writeAsset("PayCofig.en_US", R"("unit" = "yuan";)");
    driver.writeAsset("PayCofig.zh_CN", R"("unit" = "元";)");

    const std::pair<const char*, const char*> cases[] = {
        {"en_GB", "yuan"}, {"fr_FR", "元"}, {"C", "yuan"}, {"zh_TW", "元"}};
    for (const auto& [locale, unit] : cases) {
        setenv("LC_ALL", locale, 1);
        LanguageUtils::getInstance()->initLocalLanguageOfDevice();
        EXPECT_EQ(texts->getPayConfigString("unit"), unit) << locale;
    }
    EXPECT_EQ(texts->getPayConfigString("absent"), "");
    // No such file was written, so its name comes back, with the ending that the last locale,
    // zh_TW, chose.
    EXPECT_EQ(texts->getLocalUIString("unit"), "meta/text_ui.zh_CN");
    unsetenv("LC_ALL");
}

TEST(TextFiles, TheScramblerTakesItsKeyFromTheSettings) {
    Driver driver;
    TextUtils::getInstance()->clearTextCache();
    driver.writeAsset(settingsFile, R"("scrambler_key" = "/0";)");
    // The key has two characters and starts over at the third, which therefore encodes like the
    // first.
    EXPECT_EQ(StringUtil::encodeString("000"), "121");
    EXPECT_EQ(StringUtil::decodeString("121"), "000");
}

TEST(JsonValues, NumbersThatDoNotFitBecomeTheNearestThatDo) {
    // The first number is 2^53 + 1, which a double would round to an even neighbour.
    const auto json = *Json::parse(R"([9007199254740993, 4294967296, -2.9, 1.5e3, 1e300, 0.1e-2147483647, "7"])");
    std::vector<std::int64_t> wide;
    std::vector<int> narrow;
    json.readInto(wide);
    json.readInto(narrow);
    EXPECT_THAT(wide, ElementsAre(9007199254740993, 4294967296, -2, 1500, INT64_MAX, 0, 7));
    EXPECT_THAT(narrow, ElementsAre(INT32_MAX, INT32_MAX, -2, 1500, INT32_MAX, 0, 7));
}

TEST(JsonValues, AWholeNumberMayBeSentAsATextThatHoldsNothingElse) {
    const std::pair<const char*, std::optional<std::int64_t>> cases[] = {
        {"12", 12},
        {R"("12")", 12},
        {R"("-3")", -3},
        {R"("007")", 7},
        {R"("-9223372036854775808")", INT64_MIN},
        {R"("9223372036854775808")", std::nullopt},
        {R"(" 12")", std::nullopt},
        {R"("12 ")", std::nullopt},
        {R"("+5")", std::nullopt},
        {R"("-")", std::nullopt},
        {R"("")", std::nullopt},
        {R"("12abc")", std::nullopt},
        {R"("1.5")", std::nullopt},
        {R"("1e3")", std::nullopt},
        {"1.5", std::nullopt},
        {"1e3", std::nullopt},
        {"true", std::nullopt},
        {"null", std::nullopt},
        {"[1]", std::nullopt},
    };
    for (const auto& [written, number] : cases) {
        const Json value = *Json::parse(written);
        EXPECT_EQ(value.wholeNumber(), number) << written;
        // Plain numbers are left out: 1.5 is no whole number, yet asInt64 need not give 0 for it.
        if (value.isText()) EXPECT_EQ(value.asInt64(), number.value_or(0)) << written;
    }
}

TEST(JsonValues, WhatIsEditedIsWrittenBackWithTheRest) {
    // 1.50 keeps its spelling, c keeps its place when replaced, and the new e goes last.
    auto json = *Json::parse(R"({"a": [1.50, true, null, {"b": "\"鱼\n"}], "c": 1, "d": 2})");
    json.set("c", Json{5});
    json.set("e", Json{"x"});
    json.remove("d");
    EXPECT_EQ(json.dump(), R"({"a":[1.50,true,null,{"b":"\"鱼\n"}],"c":5,"e":"x"})");
}

}  // namespace
