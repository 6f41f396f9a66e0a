#include "engine/io/HttpClient.h"

#include <gmock/gmock.h>
#include <cstdlib>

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
    if (request.target == "/hang") return {.hangs = true};
    return {.body = request.method + " " + request.target + " " + request.body};
}

struct HttpClientSockets : testing::Test {
    void send(HttpRequest request) {
        request.onResponse = [this](HttpClient*, HttpResponse* response) { responses.push_back(*response); };
        client.send(std::move(request));
    }

    void deliver() {
        client.waitForTransfers();
        mainThread.runPosted();
    }

    CannedWebServer server{answer};
    const std::string site = "http://" + server.address();
    MainThread mainThread;
    HttpClient client;
    std::vector<HttpResponse> responses;
};

TEST_F(HttpClientSockets, RepliesComeInOrderAndOnlyOnTheMainThread) {
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    setenv("no_proxy", "elsewhere", 1);
    send({.url = server.address() + "/a/../b?params=1|2", .tag = "first", .userData = 7});
    send({.type = HttpRequest::Type::post, .url = site + "/form", .body = "text=鱼"});
    send({.url = site + "/moved"});

    client.waitForTransfers();
    EXPECT_TRUE(responses.empty());
    EXPECT_FALSE(client.isIdle());
    mainThread.runPosted();
    EXPECT_TRUE(client.isIdle());

    ASSERT_EQ(responses.size(), 3);
    EXPECT_TRUE(responses[0].succeeded) << responses[0].error;
    EXPECT_EQ(responses[0].body, "GET /a/../b?params=1|2 ");
    EXPECT_EQ(responses[0].request.tag, "first");
    EXPECT_EQ(std::any_cast<int>(responses[0].request.userData), 7);
    EXPECT_EQ(responses[1].body, "POST /form text=鱼");
    EXPECT_EQ(responses[2].body, "GET /here ");
}

TEST_F(HttpClientSockets, EveryFailureIsAnsweredWithAReason) {
    const std::vector<std::string> urls{site + "/broken",     site + "/huge",       site + "/to-a-file",
                                        "file:///etc/passwd", "http://127.0.0.1:1", ""};
    for (const std::string& url : urls) send({.url = url});
    deliver();
    send({.url = site + "/hang", .timeout = 50ms});
    deliver();

    ASSERT_EQ(responses.size(), urls.size() + 1);
    EXPECT_EQ(responses[0].status, 500);
    for (const HttpResponse& response : responses) {
        EXPECT_FALSE(response.succeeded) << response.request.url;
        EXPECT_NE(response.error, "") << response.request.url;
        EXPECT_EQ(response.body.find("root:"), std::string::npos) << response.request.url;
    }
}

TEST_F(HttpClientSockets, CancellingDropsFinishedHangingAndQueuedRequestsAlike) {
    send({.url = site + "/finished"});
    send({.url = site + "/hang", .timeout = 24h});
    send({.url = site + "/queued"});
    server.waitForRequests(2);

    client.cancelAll();
    send({.url = site + "/later"});
    deliver();

    ASSERT_EQ(responses.size(), 1);
    EXPECT_EQ(responses[0].body, "GET /later ");
    EXPECT_THAT(server.targets(), testing::ElementsAre("/finished", "/hang", "/later"));
}

}  // namespace
