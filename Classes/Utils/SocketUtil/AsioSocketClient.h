// The connection to the game server, and the thread that serves it: it writes frames in order, and turns the
// server's into events on the hub. `FishSocketUtil` owns it. Nothing that the server does, or fails to do, blocks
// the thread: names are looked up on a thread of their own, and frames are written as the server reads them.
#pragma once

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <thread>

#include "Utils/SocketUtil/AsioSendMessage.h"
#include "Utils/SocketUtil/FishSocketUtil.h"
#include "common/EventObject.h"

class AsioSocketClient {
public:
    using Endpoints = asio::ip::tcp::resolver::results_type;
    /// Turns a host and a service into addresses, taking as long as the name server does.
    using NameLookup = std::function<Endpoints(const std::string& host, const std::string& service, std::error_code&)>;

    static Endpoints lookUpWithTheSystem(const std::string& host, const std::string& service, std::error_code& error);

    /// A lookup that takes longer than `lookupLimit` fails the connect.
    explicit AsioSocketClient(NameLookup lookUp = lookUpWithTheSystem,
                              std::chrono::milliseconds lookupLimit = std::chrono::seconds{10});
    /// Returns at once, whatever the server or the name server are doing.
    ~AsioSocketClient();

    /// Drops the connection, and whatever of it the game has not heard yet. A host that does not resolve is only
    /// logged; one that takes too long to resolve fails the connect.
    void reconnect(const std::string& host, const std::string& service, SocketCallback onConnected,
                   SocketFailureCallback onFailure);
    void write(AsioSendMessage frame);
    LinkTraffic traffic();

    /// A server that leaves more than this waiting, beyond what the socket has taken, and reads none of it for
    /// `stallLimit`, loses the connection: a few seconds of a busy table. Frames that the socket takes at once never
    /// count.
    static constexpr std::size_t maxUnsentBytes = 64 * 1024;
    static constexpr std::chrono::seconds stallLimit{3};

private:
    struct Connection;
    using ConnectionPtr = std::shared_ptr<Connection>;
    struct Lookup;

    // These run on the I/O thread.
    void do_lookup(unsigned attempt, const std::string& host, const std::string& service,
                   const SocketCallback& onConnected, const SocketFailureCallback& onFailure);
    void do_connect(const Endpoints& endpoints, const SocketCallback& onConnected,
                    const SocketFailureCallback& onFailure);
    void do_read_header(const ConnectionPtr& connection);
    void do_read_body(const ConnectionPtr& connection, int cmdId, std::size_t length);
    void stopReading(Connection& connection, std::string_view step, std::error_code error);
    void chooseCmdId(Connection& connection, int cmdId, std::span<const char> body);
    void do_write(AsioSendMessage frame);
    /// Gives the socket what it takes of the waiting frames now, and has it watched for room when some are left.
    void writeUnsent(const ConnectionPtr& connection);
    void takeWritten(Connection& connection, std::size_t count);
    void watchForStall(const ConnectionPtr& connection);
    void failUnsent(Connection& connection, std::error_code error);
    /// Closes the socket, which ends its read with the read error that the game hears.
    static void drop(Connection& connection);
    void report(unsigned attempt, std::error_code error, const SocketCallback& onSuccess,
                const SocketFailureCallback& onFailure);

    const NameLookup lookUp_;
    const std::chrono::milliseconds lookupLimit_;
    /// Shared with the lookups, which may outlive the client and post their answers after it has stopped.
    const std::shared_ptr<asio::io_context> service_ = std::make_shared<asio::io_context>();
    ConnectionPtr connection_;

    /// Held while a connection speaks to the game, so that none speaks after a newer one has been asked for.
    std::mutex attemptMutex_;
    unsigned latestAttempt_ = 0;

    std::thread thread_;
};
