// Runs the real tool on small folders of sources.

#include <gmock/gmock.h>

#include <cstdlib>
#include <map>

#include "core/Error.h"
#include "core/Files.h"
#include "support/TempDirectory.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Key;

// The attributes go on the svg element, where a test can put data-out to choose the output path.
std::string square(const std::string& fill, const std::string& attributes = "") {
    return fmt::format(R"(<svg width="8" height="8" {}><rect width="8" height="8" fill="{}"/></svg>)", attributes,
                       fill);
}

// Defines #paint, which painted.svg fills its square with, so a new colour here changes that
// picture though its own file stays the same.
std::string palette(const std::string& colour) {
    return fmt::format(R"(<svg><linearGradient id="paint"><stop stop-color="{}"/></linearGradient></svg>)", colour);
}

// Each test starts from a new folder with sources for three jobs: the two pictures and the texts.
// The palette and the styles make no file themselves and only feed others.
class Bake : public testing::Test {
protected:
    Bake() {
        write("art/shared/palette.svg", palette("red"));
        write("art/pictures/painted.svg", square("url(#paint)"));
        write("art/pictures/plain.svg", square("blue"));
        write("art/interface/styles.svg", R"svg(<svg>
            <g id="box"><rect width="{w-2}" height="{h/2}" fill="url(#{fill})"/></g>
            <g id="ink" data-font="Smiley Sans" data-reach="4"><path d="{letters}"/></g></svg>)svg");
        write("assets/configs/texts", "ok = 确定\nno = 取消\n");
    }

    fs::path at(const std::string& path) const { return folder_.path() / path; }
    void write(const std::string& path, const std::string& text) const { folder_.write(path, text); }

    /// What the tool printed, after "FAILED " if its exit status says so.
    std::string run(const std::string& out = "out") const {
        // Running inside the folder keeps the paths in the messages relative, as the tests expect
        // them. Output and errors share one log, which each run overwrites.
        const auto command = fmt::format("cd '{}' && '{}' --art art --assets assets --out {} >log 2>&1",
                                         folder_.path().string(), REEFRUN_BAKE, out);
        const bool failed = std::system(command.c_str()) != 0;
        return (failed ? "FAILED " : "") + bake::readFile(at("log"));
    }

    std::map<std::string, std::string> contentsOf(const std::string& out) const {
        std::map<std::string, std::string> contents;
        // The ledger is the tool's own record and no asset, so it is left out of the comparisons.
        for (const auto& path : bake::filesUnder(at(out)))
            if (path.filename() != ".ledger") contents[path.lexically_relative(at(out))] = bake::readFile(path);
        return contents;
    }

private:
    TempDirectory folder_;
};

TEST_F(Bake, RedoesOnlyWhatAChangeReaches) {
    ASSERT_EQ(run(), "3 baked, 0 up to date, 0 removed\n");
    const auto before = contentsOf("out");

    // The same text written again: the file is newer but its content is not, so nothing is due.
    write("art/pictures/plain.svg", square("blue"));
    EXPECT_EQ(run(), "0 baked, 3 up to date, 0 removed\n");

    // Only painted.svg refers to #paint, so the other picture and the texts stay up to date.
    write("art/shared/palette.svg", palette("green"));
    EXPECT_EQ(run(), "1 baked, 2 up to date, 0 removed\n");
    EXPECT_NE(contentsOf("out").at("image/painted.png"), before.at("image/painted.png"));

    // The source is unchanged here, but a job whose output has gone missing is due again.
    fs::remove(at("out/image/plain.png"));
    EXPECT_EQ(run(), "1 baked, 2 up to date, 0 removed\n");
    EXPECT_EQ(contentsOf("out").at("image/plain.png"), before.at("image/plain.png"));
}

TEST_F(Bake, RemovesWhatItNoLongerMakesAndNothingElse) {
    run();
    // No ledger names this file, so the tool has to leave it alone.
    write("out/notes.txt", "not baked");
    fs::remove(at("art/pictures/plain.svg"));
    // The output moves from image/painted.png to backdrop.jpg, so the old path becomes stale
    // although its source still exists.
    write("art/pictures/painted.svg", square("red", R"(data-out="backdrop.jpg")"));
    run();
    // The map sorts by path, which gives the keys a fixed order. Both files under image/ must be
    // gone.
    EXPECT_THAT(contentsOf("out"), ElementsAre(Key("backdrop.jpg"), Key("configs/texts"), Key("notes.txt")));
}

TEST_F(Bake, MakesTheSameBytesEveryTime) {
    write("art/pictures/sheet.svg", R"(<svg data-atlas="sheet.plist">
        <symbol data-out="a.png" width="30" height="30"><text y="20" font-family="Smiley Sans">鱼</text></symbol>
        <symbol data-out="b.png" width="30" height="30"><circle r="20"/></symbol></svg>)");
    write("art/interface/pictures/a.table", "picture|style|fill|lettering|size|text\nok|box|paint|ink|20|确定");
    write("art/interface/fonts/a.table", "font|lettering|size|texts\nwords|ink|20|texts");
    // Three jobs from the fixture, one for the whole sheet with its two symbols, and one for the
    // single row of each table.
    ASSERT_EQ(run("first"), "6 baked, 0 up to date, 0 removed\n");
    // A new output folder has no ledger, so everything is made afresh instead of being kept.
    run("second");
    EXPECT_TRUE(contentsOf("first") == contentsOf("second"));
}

TEST_F(Bake, AFontFollowsTheTextsThatItShows) {
    // The space after the number ends the match: without it 55, the code of '7', would also be
    // found in 551.
    const auto glyph = [](char32_t character) { return HasSubstr(fmt::format("char id={} ", int(character))); };
    // "texts:ok" takes only the line called ok, so the characters of the line called no must stay
    // out. The 7 is in neither line, yet the font is expected to have it.
    write("art/interface/fonts/a.table", "font|lettering|size|texts\nwords|ink|20|texts:ok");
    run();
    // Should the font be missing, the subscript yields an empty string, and the matcher fails on
    // that.
    EXPECT_THAT(contentsOf("out")["fonts/words.fnt"], AllOf(glyph(U'确'), glyph('7'), Not(glyph(U'取'))));

    // Only the texts change, not the table or the style, so the font is remade just because it
    // depends on them.
    write("assets/configs/texts", "ok = 好\n");
    run();
    EXPECT_THAT(contentsOf("out")["fonts/words.fnt"], AllOf(glyph(U'好'), Not(glyph(U'确'))));
}

TEST_F(Bake, NamesABadSourceWithTheReasonUntilItIsMended) {
    const std::string drawing = "art/pictures/bad.svg", table = "art/interface/pictures/bad.table";
    const struct {
        std::string path, text, reason;
    } cases[] = {
        {drawing, "<svg>\n<g>\n</svg>", "line 3"},
        {drawing, square("url(#pain)"), "#pain is not defined"},
        {drawing, R"(<svg viewBox="0 0 8 8"/>)", "needs a width and a height"},
        {drawing, square("red", R"(data-out="image/../../escaped.png")"), "not a path under the asset root"},
        {drawing, square("red", R"(data-out="image/plain.png")"), "is also made by"},
        {"art/shared/second.svg", palette("red"), "#paint is already defined in art/shared/palette.svg"},
        {table, "picture|style|w|h\n\na|box|8|8", "line 3: the row has no \"fill\""},
        {table, "picture|style|w|h|fill\na|box|8|tall|paint", "\"tall\" is not a number"},
        {table, "picture|lettering|size|text\na|ink|20|ก", "cannot write \"ก\""},
        {"art/interface/fonts/bad.table", "font|lettering|size|texts\na|ink|20|texts:gone", "matches no line"},
    };
    for (const auto& [path, text, reason] : cases) {
        SCOPED_TRACE(text);
        write(path, text);
        // The second run must fail like the first, which shows that a failed job is not taken for
        // up to date.
        for (int attempt = 0; attempt < 2; ++attempt)
            EXPECT_THAT(run(), AllOf(testing::StartsWith("FAILED"), HasSubstr(path), HasSubstr(reason)));
        // Takes the fault away, so that the next case fails for its own reason alone.
        fs::remove(at(path));
    }
    // From out, image/../../escaped.png leads to the folder beside it, which is where a stray file
    // would lie.
    EXPECT_FALSE(fs::exists(at("escaped.png")));

    // Once mended, the folder that went through all the failures must equal one baked from
    // nothing, with no leftovers.
    run();
    run("clean");
    EXPECT_TRUE(contentsOf("out") == contentsOf("clean"));
}

}  // namespace
