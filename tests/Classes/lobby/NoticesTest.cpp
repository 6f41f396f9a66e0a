#include <gmock/gmock.h>

#include "Classes/support/TestGame.h"
#include "engine/io/Files.h"
#include "lobby/notices/CMsgManage.h"
#include "lobby/notices/CRollNoticeLayer.h"

using testing::HasSubstr;
using testing::Not;

namespace {

class Notices : public testing::Test {
protected:
    /// A reply with one system notice, in a scene that shows no earlier one.
    bool letsThrough(std::int64_t now, int step) {
        Stage::get().replaceScene(make<BlankScene>());
        game.step();
        receive(formatted(R"({"sys_time":%d,"msgs":{"sys_msgs":[{"id":7,"end_time":1,"step":%d}]}})", now, step));
        return game.find<CRollNoticeLayer>() != nullptr;
    }
    static void receive(const std::string& reply) {
        CMsgManage::getInstance()->stopMessageTimer();
        CMsgManage::getInstance()->saveMsgDataToFile(Json::parse(reply).value());
    }
    static std::string savedFile() { return Files::get().writablePath() + "msg/saved_msg.json"; }

    TestGame game;
};

TEST_F(Notices, ASystemNoticeIsHeldBackForItsStepEvenAcrossLogins) {
    constexpr std::int64_t start = 1'700'000'000'000;
    EXPECT_TRUE(letsThrough(start, 600));
    CMsgManage::destroyInstance();
    EXPECT_FALSE(letsThrough(start + 600'000, 600));
    EXPECT_TRUE(letsThrough(start + 600'001, 600));

    constexpr int thirtyDays = 30 * 24 * 3600;
    EXPECT_FALSE(letsThrough(start + 700'000, thirtyDays)) << "its milliseconds do not fit 32 bits";
}

TEST_F(Notices, ACorruptFileCountsAsAbsent) {
    ASSERT_TRUE(letsThrough(1000, 600));
    const std::string whole = Files::get().read(savedFile()).value();
    Files::get().write(savedFile(), whole.substr(0, whole.size() / 2));
    EXPECT_TRUE(letsThrough(2000, 600));
    EXPECT_FALSE(letsThrough(3000, 600));
}

TEST_F(Notices, TheSavedFileIsReplacedWholeAndNeverWrittenInPlace) {
    ASSERT_TRUE(letsThrough(1000, 600));
    const std::string earlier = Files::get().read(savedFile()).value();
    const std::string sameFile = savedFile() + ".link";
    std::filesystem::create_hard_link(savedFile(), sameFile);

    letsThrough(2000, 600);
    EXPECT_NE(Files::get().read(savedFile()).value(), earlier);
    EXPECT_EQ(Files::get().read(sameFile).value(), earlier);
}

TEST_F(Notices, APlayersMessageIsColouredShownOnceOnOneLineAndNeverSaved) {
    const std::string reply = R"({"sys_time":5,"msgs":{"player_msgs":[{"content":[
        {"text":"red","color":"#ff0000"},{"text":"plain\r\nwords","color":"#123456"}]}]}})";
    receive(reply);
    receive(reply);
    EXPECT_EQ(game.findAll<CRollNoticeLayer>().size(), 1);

    game.advance(4, 0.5);
    const auto* red = dynamic_cast<Label*>(game.findText("red"));
    const auto* plain = dynamic_cast<Label*>(game.findText("plain"));
    ASSERT_TRUE(red && plain);
    EXPECT_EQ(red->style().colour, Colour(255, 0, 0));
    EXPECT_EQ(plain->style().colour, Colour::white);
    EXPECT_FLOAT_EQ(plain->x(), red->x() + red->width());
    EXPECT_EQ(plain->height(), red->height());
    EXPECT_THAT(Files::get().read(savedFile()).value(), Not(HasSubstr("plain")));

    receive(R"({"sys_time":6})");
    EXPECT_TRUE(CMsgManage::getNoticeMessage()->player_msgs.empty());
}

TEST_F(Notices, AReplyMayOutliveTheSceneThatPolled) {
    const Weak<Scene> polling = game.scene();
    CMsgManage::getInstance()->startNotice();
    EXPECT_TRUE(letsThrough(1000, 600));
    EXPECT_FALSE(game.step().scene() == polling);
}

}  // namespace
