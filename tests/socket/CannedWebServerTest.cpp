// The canned web server plays the other end of many tests and of the web fuzzer, which open connections by the
// thousand: what one connection costs must end with it.
#include <gtest/gtest.h>
#include <httplib.h>
#include <fstream>
#include <string>

#include "support/CannedWebServer.h"

namespace {

std::size_t mappedAreas() {
    std::ifstream maps{"/proc/self/maps"};
    std::size_t count = 0;
    for (std::string line; std::getline(maps, line);) ++count;
    return count;
}

}  // namespace

TEST(CannedWebServer, AConnectionThatIsOverLeavesNoThreadMapped) {
    CannedWebServer server;
    server.answer("/", {.body = "x"});
    httplib::Client{"127.0.0.1", server.port()}.Get("/");
    const std::size_t before = mappedAreas();

    constexpr int connections = 300;
    for (int connection = 0; connection < connections; ++connection) {
        ASSERT_EQ(httplib::Client("127.0.0.1", server.port()).Get("/")->body, "x");
    }
    // Each thread that is kept maps at least its stack and the guard beneath it.
    EXPECT_LT(mappedAreas(), before + connections / 2);
}
