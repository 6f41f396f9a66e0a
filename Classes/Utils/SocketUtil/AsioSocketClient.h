// The connection to the game server, and the thread that serves it: it writes frames in order, and turns the
// server's into events on the hub. `FishSocketUtil` owns it.
#pragma once

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <memory>
#include <mutex>
#include <span>
#include <thread>

#include "Utils/SocketUtil/AsioSendMessage.h"
#include "Utils/SocketUtil/FishSocketUtil.h"
#include "common/EventObject.h"

class AsioSocketClient {
public:
    AsioSocketClient();
    ~AsioSocketClient();

    /// Drops the connection, and whatever of it the game has not heard yet. A host that does not resolve is only
    /// logged, and changes nothing.
    void reconnect(const std::string& host, const std::string& service, SocketCallback onConnected,
                   SocketFailureCallback onFailure);
    void write(AsioSendMessage frame);
    LinkTraffic traffic();

private:
    struct Connection;
    using ConnectionPtr = std::shared_ptr<Connection>;

    // These run on the I/O thread.
    void do_connect(unsigned attempt, const asio::ip::tcp::resolver::results_type& endpoints,
                    const SocketCallback& onConnected, const SocketFailureCallback& onFailure);
    void do_read_header(const ConnectionPtr& connection);
    void do_read_body(const ConnectionPtr& connection, int cmdId, std::size_t length);
    void stopReading(Connection& connection, std::string_view step, std::error_code error);
    void chooseCmdId(const Connection& connection, int cmdId, std::span<const char> body);
    void do_write(const AsioSendMessage& frame);
    void report(const Connection& connection, std::error_code error, const SocketCallback& onSuccess,
                const SocketFailureCallback& onFailure);

    asio::io_context service_;
    ConnectionPtr connection_;

    /// Held while a connection speaks to the game, so that none speaks after a newer one has been asked for.
    std::mutex attemptMutex_;
    unsigned latestAttempt_ = 0;

    std::thread thread_;
};
