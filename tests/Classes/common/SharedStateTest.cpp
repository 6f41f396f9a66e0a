/*
 * Drives the event hub and the global clock through whole frames, and checks the pattern matcher
 * by itself. The hub and the global state are singletons, so the cases that use them build a
 * TestGame before fetching one. Input is queued or set first, then step() or advance() lets frames
 * run, and only then is the outcome compared.
 */
#include <gmock/gmock.h>

#include "Classes/support/TestGame.h"
#include "common/CommonGlobal.h"
#include "common/CommonMsgHandler.h"

using testing::ElementsAre;

namespace {

TEST(EventHub, DeliversSocketEventsFirstAndLateRepliesInTheNextFrame) {
    TestGame game;
    auto* hub = CommonMsgHandler::sharedMsgHandler();
    std::vector<int> heard;
    hub->onSocketEvent.connect([&](const EventObject& event) { heard.push_back(event.cmd); });
    hub->onHttpReply.connect([&](const BaseHttpObject& reply) {
        heard.push_back(static_cast<int>(reply.code));
        // Queued from inside a listener, so 9202 must wait for the second step() instead of
        // joining the delivery under way.
        if (reply.code == HttpCommondCode::OrderMade) hub->addHttpEvent(HttpCommondCode::PaymentEnded);
    });

    hub->addHttpEvent(HttpCommondCode::OrderMade);
    // Joining here fixes the order: 2 and 3 are queued before 1 is put in front of them. All three
    // still overtake 9201, which was queued earliest.
    std::thread{[hub] { hub->addEvent({2}), hub->addEvent({3}); }}.join();
    hub->addEventFirst({1});
    game.step();
    EXPECT_THAT(heard, ElementsAre(1, 2, 3, 9201));
    game.step();
    EXPECT_THAT(heard, ElementsAre(1, 2, 3, 9201, 9202));
}

TEST(EventHub, FreesARecordAfterItsLastListener) {
    struct Watched : BaseHttpObject {
        std::shared_ptr<int> life = std::make_shared<int>();
    };
    TestGame game;
    auto* hub = CommonMsgHandler::sharedMsgHandler();
    auto record = std::make_unique<Watched>();
    // The record holds the only shared_ptr, so this pointer expires exactly when the record is
    // destroyed.
    const std::weak_ptr life = record->life;
    int seenAlive = 0;
    for (int i = 0; i < 2; ++i) hub->onHttpReply.connect([&](const BaseHttpObject&) { seenAlive += !life.expired(); });

    hub->addHttpEvent(std::move(record));
    game.step();
    EXPECT_EQ(seenAlive, 2);
    EXPECT_TRUE(life.expired());
}

TEST(GlobalState, TheServersClockRunsOnFromWhereItWasSet) {
    TestGame game;
    auto* global = CommonGlobal::getInstance();
    const auto noon = global->getCurrentLocalTime();
    // The local clock starts at 23:59:59.5 and 62 seconds pass, giving 00:01:01.5 on the next day.
    // The server's clock gives -1500 + 62000 = 60500.
    global->setServerTimeToClint(noon + 12 * 3'600'000 - 500);
    global->setCurrentServerTime(noon - 1500);
    game.advance(62, 0.5);

    int hour = -1;
    int minute = -1;
    int second = -1;
    global->getSystemCurrentTime(hour, minute, second);
    EXPECT_EQ(std::tuple(hour, minute, second), std::tuple(0, 1, 1));
    EXPECT_EQ(global->getCurrentServerTime(), noon + 60'500);

    global->setCurrentServerTime(INT64_MIN);
    EXPECT_LT(global->getCurrentServerTime(), 0);
}

TEST(GlobalState, PatternsMatchCodePointsInTextsOfAnyLength) {
    const auto isNickname = [](const std::string& text) {
        return CommonGlobal::regexPattern(text, "^[一-龥A-Za-z0-9_]+$");
    };
    const std::string longName(500'000, 'a');
    EXPECT_TRUE(isNickname("捕鱼_a1"));
    EXPECT_TRUE(isNickname(longName));
    // A final newline must not slip past the $, and the last text is a character cut off after two
    // of its three bytes.
    for (const std::string text : {"", "é", "🐟", "a\n", "\xE6\x8D"}) EXPECT_FALSE(isNickname(text)) << text;
    EXPECT_FALSE(isNickname(longName + "!"));
    EXPECT_FALSE(CommonGlobal::regexPattern("(", "("));
}

}  // namespace
