#include "engine/io/HttpClient.h"

#include <gmock/gmock.h>
#include <cstdlib>
#include <thread>

#include "engine/core/MainThread.h"
#include "support/CannedWebServer.h"

namespace {

using namespace engine;
using namespace std::chrono_literals;

CannedWebServer::Reply answer(const CannedWebServer::Request& request) {
    if (request.target == "/broken") return {.status = 500, .body = "sorry"};
    if (request.target == "/huge") return {.body = std::string(HttpResponse::maxBodyBytes + 1, 'x')};
    if (request.target == "/moved") return {.redirectTo = "/here"};
    if (request.target == "/to-a-file") return {.redirectTo = "file:///etc/passwd"};
    if (request.target.starts_with("/hang")) return {.body = "late", .hangs = true};
    if (request.target == "/away") return {.redirectTo = request.body};
    return {.body = request.method + " " + request.target + " " + request.body};
}

struct HttpClientSockets : testing::Test {
    void send(HttpRequest request) {
        request.onResponse = [this](HttpClient*, HttpResponse* response) { responses.push_back(*response); };
        client.send(std::move(request));
    }

    void deliver(std::size_t left = 0) {
        client.waitForTransfers(left);
        mainThread.runPosted();
    }

    /// They come in the order in which they end.
    const HttpResponse& responseTo(const std::string& url) const {
        const auto found = std::ranges::find(responses, url, [](const HttpResponse& each) { return each.request.url; });
        if (found == responses.end()) throw std::out_of_range{"no response to " + url};
        return *found;
    }

    std::vector<std::string> bodies() const {
        std::vector<std::string> bodies;
        for (const HttpResponse& response : responses) bodies.push_back(response.succeeded ? response.body : "failed");
        return bodies;
    }

    CannedWebServer server{answer};
    const std::string site = "http://" + server.address();
    MainThread mainThread;
    HttpClient client;
    std::vector<HttpResponse> responses;
};

TEST_F(HttpClientSockets, RepliesComeWithTheirRequestsAndOnlyOnTheMainThread) {
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    setenv("no_proxy", "elsewhere", 1);
    const std::string first = server.address() + "/a/../b?params=1|2";
    send({.url = first, .tag = "first", .userData = 7});
    send({.type = HttpRequest::Type::post, .url = site + "/form", .body = "text=鱼"});
    send({.url = site + "/moved"});

    client.waitForTransfers();
    EXPECT_TRUE(responses.empty());
    EXPECT_FALSE(client.isIdle());
    mainThread.runPosted();
    EXPECT_TRUE(client.isIdle());

    ASSERT_EQ(responses.size(), 3);
    EXPECT_TRUE(responseTo(first).succeeded) << responseTo(first).error;
    EXPECT_EQ(responseTo(first).body, "GET /a/../b?params=1|2 ");
    EXPECT_EQ(responseTo(first).request.tag, "first");
    EXPECT_EQ(std::any_cast<int>(responseTo(first).request.userData), 7);
    EXPECT_EQ(responseTo(site + "/form").body, "POST /form text=鱼");
    EXPECT_EQ(responseTo(site + "/moved").body, "GET /here ");
}

TEST_F(HttpClientSockets, ASlowPageHoldsUpNoOtherRequest) {
    // Long enough never to run out here.
    send({.url = site + "/hang", .timeout = 10s});
    server.waitForRequests(1);
    send({.url = site + "/quick"});
    deliver(1);
    EXPECT_THAT(bodies(), testing::ElementsAre("GET /quick "));

    server.releaseHanging();
    deliver();
    EXPECT_THAT(bodies(), testing::ElementsAre("GET /quick ", "late"));
}

/// Whatever waited for a free transfer is sent when one frees, with all of its time ahead of it.
TEST_F(HttpClientSockets, ARequestQueuedBehindSlowOnesIsSentWithItsWholeTime) {
    for (std::size_t slot = 0; slot < HttpClient::transfersAtOnce; ++slot)
        send({.url = site + "/hang", .timeout = 24h});
    server.waitForRequests(HttpClient::transfersAtOnce);
    constexpr auto timeout = 300ms;
    send({.url = site + "/hang-queued", .timeout = timeout});
    std::this_thread::sleep_for(2 * timeout);

    const auto released = std::chrono::steady_clock::now();
    server.releaseHanging();
    deliver();
    EXPECT_GE(std::chrono::steady_clock::now() - released, timeout);
    EXPECT_EQ(server.targets().back(), "/hang-queued");
    ASSERT_EQ(responses.size(), HttpClient::transfersAtOnce + 1);
    EXPECT_THAT(responses.back().error, testing::HasSubstr("imeout"));
}

/// A server could otherwise make the game ask machines on the player's own network, or other programs on its own.
TEST_F(HttpClientSockets, FollowsNoRedirectToAnotherHost) {
    const CannedWebServer elsewhere{answer, "127.0.0.2"};
    const CannedWebServer besideIt{answer};
    for (const CannedWebServer* inside : {&elsewhere, &besideIt}) {
        send({.type = HttpRequest::Type::post, .url = site + "/away", .body = "http://" + inside->address() + "/in"});
        deliver();
        EXPECT_THAT(inside->targets(), testing::IsEmpty()) << inside->address();
    }

    ASSERT_EQ(responses.size(), 2);
    for (const HttpResponse& response : responses) {
        EXPECT_FALSE(response.succeeded);
        EXPECT_NE(response.error, "");
    }
}

TEST_F(HttpClientSockets, EveryFailureIsAnsweredWithAReason) {
    const std::vector<std::string> urls{site + "/broken",     site + "/huge",       site + "/to-a-file",
                                        "file:///etc/passwd", "http://127.0.0.1:1", ""};
    for (const std::string& url : urls) send({.url = url});
    deliver();
    send({.url = site + "/hang", .timeout = 50ms});
    deliver();

    ASSERT_EQ(responses.size(), urls.size() + 1);
    EXPECT_EQ(responseTo(site + "/broken").status, 500);
    for (const HttpResponse& response : responses) {
        EXPECT_FALSE(response.succeeded) << response.request.url;
        EXPECT_NE(response.error, "") << response.request.url;
        EXPECT_EQ(response.body.find("root:"), std::string::npos) << response.request.url;
    }
}

TEST_F(HttpClientSockets, CancellingDropsFinishedHangingAndQueuedRequestsAlike) {
    send({.url = site + "/finished"});
    for (std::size_t slot = 0; slot < HttpClient::transfersAtOnce; ++slot)
        send({.url = site + "/hang", .timeout = 24h});
    send({.url = site + "/queued"});
    server.waitForRequests(1 + HttpClient::transfersAtOnce);
    client.waitForTransfers(1 + HttpClient::transfersAtOnce);

    client.cancelAll();
    send({.url = site + "/later"});
    deliver();

    ASSERT_EQ(responses.size(), 1);
    EXPECT_EQ(responses[0].body, "GET /later ");
    EXPECT_THAT(server.targets(), testing::Not(testing::Contains("/queued")));
    EXPECT_EQ(server.targets().back(), "/later");
}

}  // namespace
