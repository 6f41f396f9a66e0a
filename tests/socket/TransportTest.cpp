/*
 * Plays the game server on loopback sockets and checks what the socket link writes, reports and
 * logs. Frames that leave are a four-byte length and a body; frames that come in have a four-byte
 * id between the two. A test connects, lets one side send, then waits on an Outcome for a connect
 * or send, or in eventsUpTo, which pumps the link and the hub until a given id arrives. Listeners
 * set in the fixture's constructor fill the events and the log, the latter under a mutex. The last
 * two tests build their own client or process instead.
 */
#include <gmock/gmock.h>
#include <future>
#include <mutex>

#include "Utils/SocketUtil/AsioSocketClient.h"
#include "Utils/SocketUtil/FishSocketUtil.h"
#include "common/CommonMsgHandler.h"
#include "commond/RequestProt.pb.h"
#include "engine/core/Log.h"
#include "engine/scene/Scheduler.h"
#include "fish/FishProts.pb.h"
#include "support/TcpPeer.h"

using namespace org::gameserver::prot;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

/// The pair of callbacks of a connect or a send, and which of them ran.
class Outcome {
public:
    SocketCallback success() {
        return [result = result_](int) { result->set_value({}); };
    }
    SocketFailureCallback failure() {
        return [result = result_](std::error_code error) { result->set_value(error); };
    }
    // Blocks until one of the two callbacks has run; success shows as an empty error code. Ask
    // once per Outcome, since a promise hands out its future a single time. If both callbacks ran,
    // the second would throw because the value is already set.
    std::error_code error() { return result_->get_future().get(); }

private:
    // Shared with the callbacks, so that a test may drop the Outcome of a send and a callback that
    // runs later still has a promise to set.
    std::shared_ptr<std::promise<std::error_code>> result_ = std::make_shared<std::promise<std::error_code>>();
};

class Transport : public testing::Test {
protected:
    Transport() {
        engine::Log::setListener([this](std::string_view line) {
            const std::lock_guard lock{logMutex_};
            log_.emplace_back(line);
        });
        hub.onSocketEvent.connect([this](const EventObject& event) { events.push_back(event); });
    }
    ~Transport() override {
        // The link closes while the listener still stands, and the listener goes before the log
        // and its mutex are destroyed, because it holds `this`.
        FishSocketUtil::closeInstance();
        engine::Log::setListener({});
    }

    // Returns without waiting, so that a test can have several attempts under way before it asks
    // for any result.
    Outcome connectTo(const TcpPeer& peer) {
        Outcome outcome;
        link.reconnect("127.0.0.1", std::to_string(peer.port()), outcome.success(), outcome.failure());
        return outcome;
    }
    // Returns void because ASSERT_FALSE demands it. The kernel completes a connection to a
    // listening socket before anyone accepts it, so waiting for success first does not block.
    void connect() {
        ASSERT_FALSE(connectTo(server).error());
        server.accept();
    }
    Outcome send(const std::vector<std::string>& params) {
        Request request;
        for (const auto& param : params) request.add_params(param);
        Outcome outcome;
        link.sendSocket(request, outcome.success(), outcome.failure());
        return outcome;
    }

    /// The ids of all events, once the one with this id has come.
    std::vector<int> eventsUpTo(int last) {
        // Starts from the first event of the test, so events seen by an earlier call are listed
        // again. Events that the hub delivers in the same update as `last` are listed too, which
        // lets ElementsAre catch surplus ones. There is no time limit: name an id that is bound to
        // come.
        std::vector<int> ids;
        while (std::ranges::count(ids, last) == 0) {
            link.traffic();
            hub.update(0);
            while (ids.size() < events.size()) ids.push_back(events[ids.size()].cmd);
        }
        return ids;
    }
    std::vector<std::string> log() {
        link.traffic();
        const std::lock_guard lock{logMutex_};
        // A copy made under the lock, so matchers can take their time while the I/O thread goes on
        // appending.
        return log_;
    }

    // Declared first, so that it exists before the hub and the link are fetched and is destroyed
    // after the other members.
    engine::Scheduler scheduler;
    TcpPeer server;
    CommonMsgHandler& hub = *CommonMsgHandler::sharedMsgHandler();
    FishSocketUtil& link = *FishSocketUtil::getInstance();
    std::vector<EventObject> events;

private:
    /// The I/O thread logs as it goes, while the test reads.
    std::mutex logMutex_;
    std::vector<std::string> log_;
};

// The length counts the body alone, here 3 bytes. 0x0007a123 is id 500003, and 08 ac02 is field 1
// as a varint: 0x2c + 2 * 128 = 300.
const std::string heartbeatAt300 = bytes("00000003 0007a123 08ac02");
// Id 501012 with no body. Tests send it last, as the mark that tells eventsUpTo to stop.
const std::string emptyKickOut = bytes("00000000 0007a514");

}  // namespace

TEST_F(Transport, FramesLeaveWholeAndInOrder) {
    connect();
    // The largest body that fits is 1024 bytes: one for the tag, two for the length and 1021 of
    // text. With its header that makes the 1028 bytes expected below.
    const std::string longest(1021, 'x');
    send({"one"});
    send({});
    EXPECT_FALSE(send({longest}).error());

    EXPECT_EQ(server.receive(9 + 4 + 1028), bytes("00000005 1203 'one'  00000000  00000400 12fd07") + longest);
    EXPECT_EQ(link.traffic().framesSent, 3);
}

TEST_F(Transport, AMessageThatDoesNotFitFailsAndSendsNothing) {
    connect();
    // One character more gives a body of 1025 bytes. The next frame must then be the first thing
    // the server sees, with no stray header before it.
    EXPECT_TRUE(send({std::string(1022, 'x')}).error());
    send({"next"});

    EXPECT_EQ(server.receive(10), bytes("00000006 1204 'next'"));
    EXPECT_THAT(log(), Contains("a message of 1025 bytes does not fit a frame"));
}

TEST_F(Transport, AFailedWriteDoesNotBlockTheNext) {
    EXPECT_TRUE(send({"too early"}).error());
    EXPECT_THAT(log(), Contains("write error"));

    connect();
    send({"a"});
    EXPECT_EQ(server.receive(7), bytes("00000003 1201 'a'"));
}

TEST_F(Transport, FramesAreReadHoweverTheyAreSplitOrMerged) {
    connect();
    // Pumping the link after each byte invites it to see headers and bodies in pieces; the two
    // frames sent together afterwards test the opposite case.
    for (const char byte : heartbeatAt300) {
        server.send({&byte, 1});
        link.traffic();
    }
    server.send(heartbeatAt300 + emptyKickOut);

    ASSERT_THAT(eventsUpTo(501012), ElementsAre(500003, 500003, 501012));
    EXPECT_EQ(events[0].as<Heartbeat>()->t(), 300);
    EXPECT_EQ(events[1].as<Heartbeat>()->t(), 300);
    EXPECT_FALSE(events[2].as<KictOut>()->has_type());
}

TEST_F(Transport, EveryIdCarriesItsOwnMessageType) {
    connect();
    server.send(bytes("00000000 0007a122  00000000 0007a123"));
    // The id's last byte is appended by hand, running from 0x0007a509 (501001) to 0x0007a51d
    // (501021). With the two ids above that makes 23 events, in the order of the names below.
    for (char id = 0x09; id <= 0x1d; ++id) server.send(bytes("00000000 0007a5") + id);

    eventsUpTo(501021);
    std::string types;
    for (const auto& event : events) types += event.message->GetDescriptor()->name() + " ";
    EXPECT_EQ(types,
              "TestProt Heartbeat EnterTableProt Bullet PlayerSeat Fish PlayerUpdate FishResult FishCollection Notice "
              "BulletToFish FishFormatInfo AlertBox KictOut ForzenScreen ErrorCode PlayerExpUpdate DailyTask "
              "LevelUpInfo SkinInfo OpenRoomChecker RoomDesc RoomMatchRank ");
}

TEST_F(Transport, ReadingGoesOnAfterUnknownAndMalformedFrames) {
    connect();
    // The first frame has id -1 and a body of 2 bytes that must be skipped to find the next
    // header. The second promises 9 bytes of text and holds 2, so parsing breaks off, yet its
    // event still comes with the code 7 read before that point.
    server.send(bytes("00000002 ffffffff 0801") + bytes("00000006 0007a516 0807 1209 'cu'") + emptyKickOut);

    ASSERT_THAT(eventsUpTo(501012), ElementsAre(501014, 501012));
    EXPECT_EQ(events[0].as<ErrorCode>()->code(), 7);
    EXPECT_THAT(log(), Contains("unknown type_name : id :-1 "));
}

TEST_F(Transport, TheLongestFrameIsReadAndALongerOneEndsTheReading) {
    connect();
    // 0xa000 is 40960: 4 bytes of tag and length, then 40956 of text. The next header asks for
    // 40961, so the kick-out behind it is not heard and 999999998 reports the end of reading.
    server.send(bytes("0000a000 0007a510 12fcbf02") + std::string(40956, 'x'));
    server.send(bytes("0000a001 0007a510") + emptyKickOut);

    ASSERT_THAT(eventsUpTo(999999998), ElementsAre(501008, 999999998));
    EXPECT_EQ(events[0].as<Notice>()->content().size(), 40956);
    EXPECT_THAT(log(), Contains(StartsWith("Readhead Error_message :")));
    EXPECT_EQ(link.traffic().state, LinkTraffic::closed);
}

TEST_F(Transport, AHangUpInsideABodyIsAReadError) {
    connect();
    // Announces 3 bytes of body and delivers one, so the hang-up falls after a complete header;
    // the log line tells the two places apart.
    server.send(bytes("00000003 0007a123 08"));
    server.hangUp();

    EXPECT_THAT(eventsUpTo(999999998), ElementsAre(999999998));
    EXPECT_THAT(log(), Contains(StartsWith("Readbody Error_message :")));
}

TEST_F(Transport, ARefusedConnectFailsAndAnUnknownAddressIsOnlyLogged) {
    // The temporary peer lives to the end of the statement, and so through the wait in error().
    const std::error_code refusal = connectTo(TcpPeer{TcpPeer::Door::shut}).error();
    EXPECT_EQ(refusal.value(), ECONNREFUSED);

    // Neither callback may run here, so the test watches the state leave `connecting` instead.
    link.reconnect(
        "127.0.0.1", "no such port", [](int) { FAIL(); }, [](std::error_code) { FAIL(); });
    while (link.traffic().state == LinkTraffic::connecting) continue;
    EXPECT_THAT(log(), Contains(StartsWith("exception: ")));
}

TEST_F(Transport, NothingFromAnOldConnectionIsHeardAfterAReconnect) {
    connect();
    // This heartbeat is received but not yet played, as the hub is first updated in eventsUpTo.
    // Neither it nor the flood may show up after the reconnect.
    server.send(heartbeatAt300);
    while (link.traffic().framesReceived == 0) continue;
    std::string flood;
    for (int frame = 0; frame < 2000; ++frame) flood += heartbeatAt300;
    server.send(flood);

    TcpPeer next;
    ASSERT_FALSE(connectTo(next).error());
    next.accept();
    next.send(emptyKickOut);

    EXPECT_THAT(eventsUpTo(501012), ElementsAre(999999998, 501012));
}

TEST_F(Transport, AnAttemptThatANewerOneOvertookSaysSoWhetherItWouldHaveFailedOrNot) {
    // Holding the I/O thread in its log line lets the attempts queue up behind it.
    std::promise<void> allAsked;
    engine::Log::setListener([asked = allAsked.get_future().share()](std::string_view) { asked.wait(); });
    // Nothing is connected, so this send fails and its log line parks the I/O thread in the
    // listener.
    send({});

    const TcpPeer refusing{TcpPeer::Door::shut};
    const TcpPeer accepting;
    Outcome refused = connectTo(refusing);
    Outcome accepted = connectTo(accepting);
    Outcome latest = connectTo(server);
    allAsked.set_value();

    // The first attempt would have been refused and the second accepted, but both were overtaken,
    // and that is what each must report.
    EXPECT_EQ(refused.error(), supersededConnection);
    EXPECT_EQ(accepted.error(), supersededConnection);
    EXPECT_FALSE(latest.error());
}

TEST_F(Transport, ABurstToAServerThatReadsAtOnceKeepsTheConnection) {
    connect();
    constexpr int frames = 20'000;
    // A frame of 1 KB: the header, and a body of one parameter with its tag and its length.
    const std::string filler(1017, 'x');
    // std::launch::async makes the server read during the burst. A deferred task would not start
    // until get(), after the last send.
    auto reading = std::async(std::launch::async, [this] { return server.receive(frames * 1024); });
    for (int frame = 0; frame < frames; ++frame) send({filler});

    const std::string received = reading.get();
    ASSERT_EQ(received.size(), frames * 1024);
    // The body is 0x3fc = 1020 bytes, and f907 is the text length: 0x79 + 7 * 128 = 1017.
    EXPECT_EQ(received.substr(received.size() - 1024), bytes("000003fc 12f907") + filler);
    EXPECT_EQ(link.traffic().state, LinkTraffic::open);
    hub.update(0);
    EXPECT_THAT(events, testing::IsEmpty());
}

TEST_F(Transport, AServerThatReadsNothingCostsTheConnectionButNeverTheLinksThread) {
    connect();
    // Far more than the kernel's buffers hold at both ends.
    const std::string filler(1000, 'x');
    // Each frame takes 4 + 3 + 1000 bytes, about 30 MB in all. That this loop ends at all shows
    // that sending does not wait for the server.
    for (int frame = 0; frame < 30'000; ++frame) send({filler});

    EXPECT_THAT(eventsUpTo(READ_FAILED), ElementsAre(READ_FAILED));
    EXPECT_THAT(log(), AllOf(Contains(StartsWith("the game server has not read ")), Contains("write error")));
    // The frame read here must be the new one, so nothing left over from the old connection may
    // precede it.
    TcpPeer next;
    ASSERT_FALSE(connectTo(next).error());
    next.accept();
    send({"a"});
    EXPECT_EQ(next.receive(7), bytes("00000003 1201 'a'"));
}

TEST_F(Transport, AServerThatSendsFasterThanTheGamePlaysIsDropped) {
    connect();
    constexpr int sent = 3000;
    std::string flood;
    for (int frame = 0; frame < sent; ++frame) flood += heartbeatAt300;
    server.send(flood);
    // The hub is not updated meanwhile, so received frames pile up unplayed. The loop ends when
    // the link drops or when all 3000 frames are in, so a link that fails to drop ends in a failed
    // check and not in a hang.
    for (LinkTraffic traffic = link.traffic(); traffic.state == LinkTraffic::open && traffic.framesReceived < sent;)
        traffic = link.traffic();

    hub.update(0);
    ASSERT_FALSE(events.empty());
    EXPECT_LT(events.size(), sent);
    EXPECT_EQ(events.back().cmd, READ_FAILED);
}

TEST(NameLookup, ANameThatIsSlowToLookUpHoldsUpNeitherTheGameNorTheLinkNorItsClosing) {
    const engine::Scheduler scheduler;
    std::promise<void> nameServer;
    const auto answered = nameServer.get_future().share();
    // Holds its own copy of the shared future, so a lookup still waiting after the client is gone
    // does not reach into this test's locals.
    auto slowly = [answered](const std::string&, const std::string&, std::error_code& error) {
        answered.wait();
        error = asio::error::host_not_found;
        return asio::ip::tcp::resolver::results_type{};
    };
    auto client = std::make_unique<AsioSocketClient>(slowly, std::chrono::milliseconds{50});

    Outcome outcome;
    client->reconnect("slow.example", "6001", outcome.success(), outcome.failure());
    EXPECT_EQ(outcome.error(), std::errc::timed_out);
    EXPECT_EQ(client->traffic().state, LinkTraffic::closed);
    // Comes before the name server answers: if closing waited for the lookup, the test would hang
    // here.
    client.reset();
    nameServer.set_value();
}

TEST(TransportDeathTest, TheProcessMayEndWhileFramesAreArriving) {
    const auto leaveInMidStream = [] {
        const engine::Scheduler scheduler;
        TcpPeer server;
        auto* link = FishSocketUtil::getInstance();
        link->reconnect("127.0.0.1", std::to_string(server.port()), {}, {});
        server.accept();
        for (int frame = 0; frame < 2000; ++frame) server.send(heartbeatAt300);
        // Runs the destructors of static objects but not those of the locals, so the peer and the
        // scheduler are still there while the process ends. The pattern "^$" demands that nothing
        // was written to stderr.
        std::exit(0);
    };
    EXPECT_EXIT(leaveInMidStream(), testing::ExitedWithCode(0), "^$");
}
