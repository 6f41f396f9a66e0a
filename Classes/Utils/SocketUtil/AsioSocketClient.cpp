#include "Utils/SocketUtil/AsioSocketClient.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <array>
#include <asio/connect.hpp>
#include <asio/executor_work_guard.hpp>
#include <asio/packaged_task.hpp>
#include <asio/post.hpp>
#include <asio/read.hpp>
#include <asio/steady_timer.hpp>
#include <deque>
#include <future>
#include <vector>

#include "Utils/SocketUtil/CmdTypeMap.h"
#include "common/CommonMsgHandler.h"
#include "engine/core/Log.h"

using asio::ip::tcp;
using engine::logLine;

namespace {

constexpr std::size_t maxServerBodyBytes = 40960;

std::unique_ptr<google::protobuf::Message> newMessage(const std::string& typeName) {
    using namespace google::protobuf;
    const Descriptor* type = DescriptorPool::generated_pool()->FindMessageTypeByName(typeName);
    if (!type) return nullptr;
    return std::unique_ptr<Message>{MessageFactory::generated_factory()->GetPrototype(type)->New()};
}

}  // namespace

/// Every attempt has a socket of its own, so the handlers of an old one cannot disturb the next.
struct AsioSocketClient::Connection {
    Connection(asio::io_context& service, unsigned attempt) : socket(service), attempt(attempt), stall(service) {}

    /// A frame and its header, which must stay put while they are written.
    struct Unsent {
        AsioSendMessage frame;
        std::array<std::uint32_t, 1> header;
    };

    tcp::socket socket;
    const unsigned attempt;
    LinkTraffic traffic;
    /// The body's length and the command id, big-endian.
    std::array<std::uint32_t, 2> header{};
    std::array<char, maxServerBodyBytes> body{};
    /// Those that the socket has not taken whole, in order; it has taken `frontTaken` bytes of the front one.
    std::deque<Unsent> unsent;
    std::size_t frontTaken = 0;
    /// Of the frames in `unsent`, all that the socket has not taken.
    std::size_t unsentBytes = 0;
    /// Whether the socket is being watched for room to take more.
    bool awaitsRoom = false;
    /// Runs while more than the bound waits, and gives the server up if the socket has taken nothing when it ends.
    asio::steady_timer stall;
    bool isStalling = false;
    bool hasTaken = false;
    /// What one call offers the socket; kept, so that writing allocates nothing once it has written a burst.
    std::vector<asio::const_buffer> offered;
    std::vector<asio::const_buffer> rest;
};

/// A name being looked up, and the time that it may take.
struct AsioSocketClient::Lookup {
    explicit Lookup(asio::io_context& service) : deadline(service) {}

    asio::steady_timer deadline;
    bool settled = false;
};

AsioSocketClient::Endpoints AsioSocketClient::lookUpWithTheSystem(const std::string& host, const std::string& service,
                                                                  std::error_code& error) {
    // A resolver of its own looks up on the calling thread.
    asio::io_context lookups;
    return tcp::resolver{lookups}.resolve(host, service, error);
}

AsioSocketClient::AsioSocketClient(NameLookup lookUp, std::chrono::milliseconds lookupLimit)
    : lookUp_(std::move(lookUp)), lookupLimit_(lookupLimit), connection_(std::make_shared<Connection>(*service_, 0)) {
    thread_ = std::thread{[this] {
        const auto keepRunning = asio::make_work_guard(*service_);
        service_->run();
        logLine("io_service not working");
    }};
}

AsioSocketClient::~AsioSocketClient() {
    service_->stop();
    thread_.join();
}

void AsioSocketClient::reconnect(const std::string& host, const std::string& service, SocketCallback onConnected,
                                 SocketFailureCallback onFailure) {
    const std::lock_guard lock{attemptMutex_};
    CommonMsgHandler::sharedMsgHandler()->discardSocketEvents();
    asio::post(*service_,
               [=, this, attempt = ++latestAttempt_, onConnected = std::move(onConnected),
                onFailure = std::move(onFailure)] { do_lookup(attempt, host, service, onConnected, onFailure); });
}

void AsioSocketClient::write(AsioSendMessage frame) {
    // The service's own queue keeps the frames in order, since each joins the unsent ones before the next task runs.
    asio::post(*service_, [this, frame = std::move(frame)]() mutable { do_write(std::move(frame)); });
}

LinkTraffic AsioSocketClient::traffic() {
    const auto ask = [this] {
        return asio::post(*service_, std::packaged_task<LinkTraffic()>{[this] { return connection_->traffic; }}).get();
    };
    const LinkTraffic first = ask();
    // What the connected callback sends may have been queued behind the first question.
    return first.state == LinkTraffic::open ? ask() : first;
}

void AsioSocketClient::do_lookup(unsigned attempt, const std::string& host, const std::string& service,
                                 const SocketCallback& onConnected, const SocketFailureCallback& onFailure) {
    std::error_code ignored;
    connection_->socket.close(ignored);
    connection_ = std::make_shared<Connection>(*service_, attempt);
    connection_->traffic.state = LinkTraffic::connecting;

    auto lookup = std::make_shared<Lookup>(*service_);
    auto settle = [=, this](std::error_code error, const Endpoints& endpoints) {
        if (std::exchange(lookup->settled, true)) return;
        lookup->deadline.cancel();
        // Lookups may end in any order, and an older one must not take the socket from a newer connect.
        if (connection_->attempt != attempt) return report(attempt, supersededConnection, onConnected, onFailure);

        if (error) connection_->traffic.state = LinkTraffic::closed;
        if (error == std::errc::timed_out) {
            logLine("looking up %s took too long", host);
            return report(attempt, error, onConnected, onFailure);
        }
        if (error) return logLine("exception: %s", error.message());
        do_connect(endpoints, onConnected, onFailure);
    };

    lookup->deadline.expires_after(lookupLimit_);
    lookup->deadline.async_wait([settle](std::error_code error) {
        if (error != asio::error::operation_aborted) settle(std::make_error_code(std::errc::timed_out), {});
    });
    // Nobody waits for this thread: a name server that never answers holds up neither the link nor its closing.
    std::thread{[service = service_, lookUp = lookUp_, host, port = service, settle] {
        std::error_code error;
        Endpoints endpoints = lookUp(host, port, error);
        asio::post(*service, [settle, error, endpoints = std::move(endpoints)] { settle(error, endpoints); });
    }}.detach();
}

void AsioSocketClient::do_connect(const Endpoints& endpoints, const SocketCallback& onConnected,
                                  const SocketFailureCallback& onFailure) {
    auto onFinished = [=, this, connection = connection_](std::error_code error, const tcp::endpoint& server) {
        if (error) {
            connection->traffic.state = LinkTraffic::closed;
            return report(connection->attempt, error, onConnected, onFailure);
        }

        logLine("Connect success");
        // A shot must not wait for the server to acknowledge the one before it.
        connection->socket.set_option(tcp::no_delay{true}, error);
        // Frames are offered to the socket as they come, and what it does not take at once waits.
        connection->socket.non_blocking(true, error);
        connection->traffic.clientPort = connection->socket.local_endpoint(error).port();
        connection->traffic.serverPort = server.port();
        connection->traffic.state = LinkTraffic::open;
        report(connection->attempt, {}, onConnected, onFailure);
        do_read_header(connection);
    };
    asio::async_connect(connection_->socket, endpoints, onFinished);
}

void AsioSocketClient::do_read_header(const ConnectionPtr& connection) {
    auto onRead = [this, connection](std::error_code error, std::size_t) {
        const std::size_t length = ntohl(connection->header[0]);
        if (error || length > maxServerBodyBytes) return stopReading(*connection, "Readhead", error);
        do_read_body(connection, static_cast<int>(ntohl(connection->header[1])), length);
    };
    asio::async_read(connection->socket, asio::buffer(connection->header), onRead);
}

void AsioSocketClient::do_read_body(const ConnectionPtr& connection, int cmdId, std::size_t length) {
    auto onRead = [this, connection, cmdId](std::error_code error, std::size_t received) {
        if (error) return stopReading(*connection, "Readbody", error);
        chooseCmdId(*connection, cmdId, std::span{connection->body}.first(received));
        ++connection->traffic.framesReceived;
        do_read_header(connection);
    };
    asio::async_read(connection->socket, asio::buffer(connection->body, length), onRead);
}

void AsioSocketClient::stopReading(Connection& connection, std::string_view step, std::error_code error) {
    connection.traffic.state = LinkTraffic::closed;
    CommonMsgHandler::sharedMsgHandler()->addEvent({READ_FAILED, nullptr});
    logLine("%s Error_message :%s", step, error.message());
}

void AsioSocketClient::chooseCmdId(Connection& connection, int cmdId, std::span<const char> body) {
    const auto& typeNames = CmdTypeMap::getInstance()->getCmdTypeMap();
    const auto row = typeNames.find(cmdId);
    const std::string typeName = row == typeNames.end() ? "" : row->second;
    auto message = newMessage(typeName);
    if (!message) return logLine("unknown type_name :%s id :%d ", typeName, cmdId);

    // A body that does not parse still makes its event, with the fields that were complete.
    message->ParseFromArray(body.data(), static_cast<int>(body.size()));

    const std::lock_guard lock{attemptMutex_};
    if (connection.attempt != latestAttempt_) return;
    if (!CommonMsgHandler::sharedMsgHandler()->offerServerEvent({cmdId, std::move(message)})) {
        logLine("the game server sends faster than the game plays");
        drop(connection);
    }
}

void AsioSocketClient::do_write(AsioSendMessage frame) {
    Connection& connection = *connection_;
    const std::size_t size = sizeof(std::uint32_t) + frame.body.size();
    std::error_code error;
    if (frame.body.size() > AsioSendMessage::maxBodyBytes) {
        logLine("a message of %d bytes does not fit a frame", frame.body.size());
        error = asio::error::message_size;
    } else if (connection.traffic.state == LinkTraffic::connecting || !connection.socket.is_open()) {
        // Said at once, so that the failure is on the hub by the time the game next asks for the traffic.
        error = asio::error::not_connected;
    }
    if (error) {
        logLine("write error");
        return report(connection.attempt, error, frame.onSent, frame.onFailure);
    }

    const std::array header{htonl(static_cast<std::uint32_t>(frame.body.size()))};
    connection.unsent.push_back({std::move(frame), header});
    connection.unsentBytes += size;
    ++connection.traffic.framesSent;
    // Offered to the socket at once, even while it is watched for room: the completion of that watch waits behind
    // every write that the game has already posted.
    writeUnsent(connection_);
    if (connection.unsentBytes > maxUnsentBytes && !connection.isStalling) watchForStall(connection_);
}

// A burst of the game's own frames may wait far beyond the bound for a server that reads them all, however it is held
// up, so what gives the server up is a bound's worth left waiting while the socket takes nothing.
void AsioSocketClient::watchForStall(const ConnectionPtr& connection) {
    connection->isStalling = true;
    connection->hasTaken = false;
    connection->stall.expires_after(stallLimit);
    connection->stall.async_wait([this, connection](std::error_code error) {
        connection->isStalling = false;
        if (error || connection->unsentBytes <= maxUnsentBytes) return;
        if (connection->hasTaken) return watchForStall(connection);
        logLine("the game server has not read %d bytes", connection->unsentBytes);
        drop(*connection);
    });
}

void AsioSocketClient::writeUnsent(const ConnectionPtr& connection) {
    // As many frames as one call of the socket takes, each a header and a body.
    constexpr std::size_t framesACall = 32;
    std::error_code error;
    while (!connection->unsent.empty()) {
        std::vector<asio::const_buffer>& bytes = connection->offered;
        std::vector<asio::const_buffer>& rest = connection->rest;
        bytes.clear();
        rest.clear();
        for (const auto& [frame, header] : connection->unsent) {
            if (bytes.size() == 2 * framesACall) break;
            bytes.push_back(asio::buffer(header));
            bytes.push_back(asio::buffer(frame.body));
        }
        std::size_t skipped = 0;
        for (const asio::const_buffer& part : bytes) {
            const std::size_t skip = std::min(part.size(), connection->frontTaken - skipped);
            skipped += skip;
            if (skip < part.size()) rest.push_back(part + skip);
        }
        const std::size_t taken = connection->socket.write_some(rest, error);
        if (error) break;
        takeWritten(*connection, taken);
    }
    if (error == asio::error::would_block && !connection->awaitsRoom) {
        connection->awaitsRoom = true;
        connection->socket.async_wait(tcp::socket::wait_write, [this, connection](std::error_code waited) {
            connection->awaitsRoom = false;
            if (waited) return failUnsent(*connection, waited);
            writeUnsent(connection);
        });
    } else if (error && error != asio::error::would_block) {
        failUnsent(*connection, error);
    }
}

void AsioSocketClient::takeWritten(Connection& connection, std::size_t count) {
    connection.hasTaken = connection.hasTaken || count > 0;
    connection.unsentBytes -= count;
    connection.frontTaken += count;
    while (!connection.unsent.empty()) {
        const std::size_t size = sizeof(std::uint32_t) + connection.unsent.front().frame.body.size();
        if (connection.frontTaken < size) return;
        connection.frontTaken -= size;
        const Connection::Unsent sent = std::move(connection.unsent.front());
        connection.unsent.pop_front();
        report(connection.attempt, {}, sent.frame.onSent, sent.frame.onFailure);
    }
}

void AsioSocketClient::failUnsent(Connection& connection, std::error_code error) {
    logLine("write error");
    for (const auto& [frame, header] : std::exchange(connection.unsent, {}))
        report(connection.attempt, error, frame.onSent, frame.onFailure);
    connection.unsentBytes = 0;
    connection.frontTaken = 0;
}

void AsioSocketClient::drop(Connection& connection) {
    std::error_code ignored;
    connection.stall.cancel();
    connection.socket.close(ignored);
}

void AsioSocketClient::report(unsigned attempt, std::error_code error, const SocketCallback& onSuccess,
                              const SocketFailureCallback& onFailure) {
    const std::lock_guard lock{attemptMutex_};
    if (attempt != latestAttempt_) error = supersededConnection;
    if (error && onFailure) onFailure(error);
    if (!error && onSuccess) onSuccess(0);
}
