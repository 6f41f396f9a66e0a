/*
 * Checks the configuration readers by writing small files as assets and loading them. Most tests
 * go through read, which expects the load to succeed; failures are tested by calling init
 * directly. Broken content often still loads and gives defaults, while a missing file makes the
 * load fail. The room tables sit in a singleton that loads several files in turn, and the last
 * test puts a zip pack in front of the loose files.
 */
#include <gmock/gmock.h>
#include <zip.h>

#include "Utils/ZpackUtil.h"
#include "common/config/ErrorMassageConfig.h"
#include "common/config/ExpModelConfig.h"
#include "common/config/FishPaths.h"
#include "common/config/ItemTables.h"
#include "common/config/NicknamejsonConfig.h"
#include "engine/io/Files.h"
#include "room/models/FishGameData.h"
#include "support/Driver.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;

namespace {

class Configs : public testing::Test, public Driver {
protected:
    // The room tables outlive a test, so they are dropped here, while the Driver base still
    // exists; the next test then loads its own files.
    ~Configs() override { FishGameData::closeInstance(); }

    /// A reader that has loaded that text as its file.
    template <class Reader>
    Reader read(std::string_view file, std::string_view text) {
        writeAsset(file, text);
        Reader reader;
        // An ASSERT would not compile here, since it returns without a value.
        EXPECT_TRUE(reader.init()) << file;
        return reader;
    }
};

TEST_F(Configs, BasicSettingsReadAsZeroWhenAbsentAndFailWhenMalformed) {
    // The key attribute counts and not the element's name. The later CD wins, its text is read up
    // to the s, and the element without a key is found under the empty one.
    auto basics = read<GameBasicConfig>(
        "configs/gameBasic.xml", R"(<Datas><a key="CD">9</a><b key="CD"> 3e-1s</b><c key="GM"/><d>4</d></Datas>)");
    writeAsset("configs/gameBasic.xml", R"(<Datas><a key="CD">7</a>)");
    // The cut-off file is refused and the values of the first load stay: CD is still 0.3, not 7.
    EXPECT_FALSE(basics.init());
    EXPECT_THAT((std::array{basics["CD"], basics["GM"], basics[""], basics["absent"]}), ElementsAre(0.3F, 0, 4, 0));
}

TEST_F(Configs, LevelsKeepLargeGoldAndReadWrongTypesAsZero) {
    EXPECT_FALSE(ExpModelConfig{}.init());
    // The gold is beyond 32 bits, a number sent as text is read, and the bare 3 still makes a row.
    const auto levels = read<ExpModelConfig>("configs/ExpModel.txt",
                                             R"([{"level":1,"golden":5000000000},{"level":"2","exp":"nine"},3])")
                            .getExpModelList();
    ASSERT_EQ(levels.size(), 3);
    EXPECT_EQ(levels[0].golden, 5'000'000'000);
    EXPECT_EQ(levels[1].level, 2);
    EXPECT_EQ(levels[1].exp, 0);
}

TEST_F(Configs, ANicknameIsALastNameThenAFirstNameAndEmptyListsGiveNothing) {
    // The 1 is no text and is dropped, and the position's spelling must match exactly, so Y is not
    // drawn.
    const auto names = read<NicknamejsonConfig>("configs/randomname.txt", R"([
        {"NamePostion":"FirstName","Array":["A",1,"B"]}, {"NamePostion":"LastName","Array":["X"]},
        {"NamePostion":"lastname","Array":["Y"]}])");
    std::set<std::string> drawn;
    // With two equally likely names, 100 draws practically cannot miss one.
    for (int i = 0; i < 100; ++i) drawn.insert(names.getRandomNickName());
    EXPECT_THAT(drawn, ElementsAre("XA", "XB"));
    EXPECT_EQ(read<NicknamejsonConfig>("configs/randomname.txt", "not JSON").getRandomNickName(), "");
}

TEST_F(Configs, ItemTablesTakeHexadecimalIdsAndGiveDefaultsForBrokenItems) {
    // 0x1A is 26. Item 27 has broken JSON but keeps its place with default values, and canSell is
    // false because 1 is no boolean.
    const auto items = read<ItemDataConfig>(ItemData::file, R"(<Datas>
        <i id="0x1A">{"name":"net","speed":1.5,"canBuy":true,"canSell":1}</i><i id="27">{"name":</i></Datas>)");
    const ItemData& net = items.records().at(26);
    EXPECT_EQ(std::tie(net.name, net.speed, net.canBuy, net.canSell), std::tuple("net", 1.5, true, false));
    EXPECT_EQ(items.records().at(27).name, "");

    // An item without an id is filed under 0, and an attachment without a propId is left out.
    const auto missions = read<MissionDataConfig>(
        MissionData::file, R"(<Datas><i>{"attachments":[{"propId":4,"count":2},{"count":9}]}</i></Datas>)");
    EXPECT_THAT(missions.records().at(0).attachments, ElementsAre(Pair(4, 2)));
    EXPECT_TRUE(read<FishDataConfig>(FishData::file, "").records().empty());
}

TEST_F(Configs, ErrorTextsStopAtTheFirstMissingFile) {
    writeAsset("cn/lan/AppCode.xml", R"(<properties><entry key="1001">full</entry><entry key="2"/></properties>)");
    writeAsset("cn/lan/AppCodesFishing.xml", R"(<properties><entry key="3">late</entry></properties>)");
    ErrorMassageConfig errors;
    EXPECT_FALSE(errors.init());
    // The fishing file exists but comes after the missing chat file, so it is not read. The empty
    // entry 2 gives no message.
    EXPECT_THAT(errors.messages(), ElementsAre(Pair(1001, "full")));
    EXPECT_THAT(log(), HasSubstr("error in load file cn/lan/AppCodesChat.xml"));
}

TEST_F(Configs, PathsAreReadInOrderEvenForAFishWithoutAPicture) {
    // The empty first path still takes index 0, so the fish's path is number 1. A missing y reads
    // as 0.
    const auto single = read<FishPathConfig>("configs/fishpath.xml", R"(<Paths total_time="8"><p/>
        <p fish_id="7" speed="50"><a x="1" y="2"/><a x="3"/></p></Paths>)");
    EXPECT_THAT(single.paths().at(1), ElementsAre(Vec2{1, 2}, Vec2{3, 0}));

    expectMissing("fish_0000_01.png");
    expectMissing("fish_0007_01.png");
    FishSquareConfig formation;
    ASSERT_TRUE(formation.init("configs/fishpath.xml"));
    EXPECT_EQ(formation.getTotalTime(), 8);
    EXPECT_EQ(formation.paths().at(1).speed, 50);
    // Without a picture the passing time stays 0, although the speed is known.
    EXPECT_EQ(formation.paths().at(1).passingTime, 0);
}

TEST_F(Configs, RoomTablesStopAtTheFirstFailureAreTriedAgainAndMergeRows) {
    writeAsset("configs/datas/BetteryModel.txt", R"([{"skinId":10,"id":1,"bulletId":5},{"skinId":10,"id":1}])");
    writeAsset("configs/datas/CFishModel.txt", R"([{"id":1,"name":"a","explosion":0.25},{"id":1,"name":"b"}])");
    writeAsset("configs/gameBasic.xml", "<Datas/>");
    // The bullet table is missing, so loading stops there, before the fish names. The failed try
    // is not kept, and the later call loads again.
    EXPECT_FALSE(FishGameData::getInstance());
    EXPECT_THAT(log(), AllOf(HasSubstr("init bullet_model_cfg Fail!"), Not(HasSubstr("fish_name"))));

    // A file without valid JSON is enough to go on; a missing one is not.
    writeAsset("configs/datas/BulletModel.txt", "not JSON");
    for (int model = 1000; model <= 1024; ++model) expectMissing("animation/fish_" + std::to_string(model) + ".plist");
    expectMissing("animation/vs.plist");
    const FishGameData* data = FishGameData::getInstance();
    ASSERT_TRUE(data);
    // The second row for the same cannon has no bulletId and leaves the 5 in place. Fish 1 merges
    // likewise: the name changes and explosion stays.
    EXPECT_EQ(data->cannons[10][1].bulletId, 5);
    EXPECT_EQ(data->cannons[7][1].bulletId, 0);
    // Looking up an absent cannon above gave defaults without adding an entry.
    EXPECT_FALSE(data->cannons.contains(7));
    EXPECT_EQ(data->fishes[1].name, "b");
    EXPECT_EQ(data->fishes[1].explosion, 0.25);
    EXPECT_EQ(data->frames[1012].frameCount, 0);
    EXPECT_EQ(data->frames[1012].totalTime, 1.9F);
}

TEST_F(Configs, ThePackServesFilesOnlyWhileItIsThereAndSwitchedOn) {
    const engine::Files& files = engine::Files::get();
    writeAsset("a.txt", "loose");
    ZpackUtil::setPackSwitch(true);
    EXPECT_EQ(files.read("a.txt"), "loose");
    EXPECT_THAT(log(), HasSubstr("zpack open failed"));

    zip_t* pack = zip_open((engine().options().assetRoot / "reefrun_pack").c_str(), ZIP_CREATE, nullptr);
    // libzip does not copy the buffer, and the final 0 tells it not to free it. The literal lives
    // on until zip_close writes the file.
    zip_file_add(pack, "a.txt", zip_source_buffer(pack, "packed", 6, 0), 0);
    zip_close(pack);
    EXPECT_EQ(files.read("a.txt"), "packed");

    ZpackUtil::setPackSwitch(false);
    EXPECT_EQ(files.read("a.txt"), "loose");
    ZpackUtil::closeInstance();
}

}  // namespace
