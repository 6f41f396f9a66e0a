#include "Utils/SocketUtil/AsioSocketClient.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <array>
#include <asio/connect.hpp>
#include <asio/executor_work_guard.hpp>
#include <asio/packaged_task.hpp>
#include <asio/post.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>
#include <future>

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
    Connection(asio::io_context& service, unsigned attempt) : socket(service), attempt(attempt) {}

    tcp::socket socket;
    const unsigned attempt;
    LinkTraffic traffic;
    /// The body's length and the command id, big-endian.
    std::array<std::uint32_t, 2> header{};
    std::array<char, maxServerBodyBytes> body{};
};

AsioSocketClient::AsioSocketClient() : connection_(std::make_shared<Connection>(service_, 0)) {
    thread_ = std::thread{[this] {
        const auto keepRunning = asio::make_work_guard(service_);
        service_.run();
        logLine("io_service not working");
    }};
}

AsioSocketClient::~AsioSocketClient() {
    service_.stop();
    thread_.join();
}

void AsioSocketClient::reconnect(const std::string& host, const std::string& service, SocketCallback onConnected,
                                 SocketFailureCallback onFailure) {
    std::error_code error;
    const auto endpoints = tcp::resolver{service_}.resolve(host, service, error);
    if (error) return logLine("exception: %s", error.message());

    const std::lock_guard lock{attemptMutex_};
    CommonMsgHandler::sharedMsgHandler()->discardSocketEvents();
    asio::post(service_,
               [=, this, attempt = ++latestAttempt_, onConnected = std::move(onConnected),
                onFailure = std::move(onFailure)] { do_connect(attempt, endpoints, onConnected, onFailure); });
}

void AsioSocketClient::write(AsioSendMessage frame) {
    // The service's own queue keeps the frames in order, since each is written whole before the next task runs.
    asio::post(service_, [this, frame = std::move(frame)] { do_write(frame); });
}

LinkTraffic AsioSocketClient::traffic() {
    const auto ask = [this] {
        return asio::post(service_, std::packaged_task<LinkTraffic()>{[this] { return connection_->traffic; }}).get();
    };
    const LinkTraffic first = ask();
    // What the connected callback sends may have been queued behind the first question.
    return first.state == LinkTraffic::open ? ask() : first;
}

void AsioSocketClient::do_connect(unsigned attempt, const tcp::resolver::results_type& endpoints,
                                  const SocketCallback& onConnected, const SocketFailureCallback& onFailure) {
    std::error_code ignored;
    connection_->socket.close(ignored);
    connection_ = std::make_shared<Connection>(service_, attempt);
    connection_->traffic.state = LinkTraffic::connecting;

    auto onFinished = [=, this, connection = connection_](std::error_code error, const tcp::endpoint& server) {
        if (error) {
            connection->traffic.state = LinkTraffic::closed;
            return report(*connection, error, onConnected, onFailure);
        }

        logLine("Connect success");
        // A shot must not wait for the server to acknowledge the one before it.
        connection->socket.set_option(tcp::no_delay{true}, error);
        connection->traffic.clientPort = connection->socket.local_endpoint(error).port();
        connection->traffic.serverPort = server.port();
        connection->traffic.state = LinkTraffic::open;
        report(*connection, {}, onConnected, onFailure);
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

void AsioSocketClient::chooseCmdId(const Connection& connection, int cmdId, std::span<const char> body) {
    const auto& typeNames = CmdTypeMap::getInstance()->getCmdTypeMap();
    const auto row = typeNames.find(cmdId);
    const std::string typeName = row == typeNames.end() ? "" : row->second;
    auto message = newMessage(typeName);
    if (!message) return logLine("unknown type_name :%s id :%d ", typeName, cmdId);

    // A body that does not parse still makes its event, with the fields that were complete.
    message->ParseFromArray(body.data(), static_cast<int>(body.size()));

    const std::lock_guard lock{attemptMutex_};
    if (connection.attempt != latestAttempt_) return;
    CommonMsgHandler::sharedMsgHandler()->addEvent({cmdId, std::move(message)});
}

void AsioSocketClient::do_write(const AsioSendMessage& frame) {
    std::error_code error;
    if (frame.body.size() > AsioSendMessage::maxBodyBytes) {
        logLine("a message of %d bytes does not fit a frame", frame.body.size());
        error = asio::error::message_size;
    } else if (connection_->traffic.state == LinkTraffic::connecting) {
        error = asio::error::not_connected;
    } else {
        const std::array header{htonl(static_cast<std::uint32_t>(frame.body.size()))};
        const std::array<asio::const_buffer, 2> bytes{asio::buffer(header), asio::buffer(frame.body)};
        asio::write(connection_->socket, bytes, error);
    }

    if (error) {
        logLine("write error");
    } else {
        ++connection_->traffic.framesSent;
    }
    report(*connection_, error, frame.onSent, frame.onFailure);
}

void AsioSocketClient::report(const Connection& connection, std::error_code error, const SocketCallback& onSuccess,
                              const SocketFailureCallback& onFailure) {
    const std::lock_guard lock{attemptMutex_};
    if (connection.attempt != latestAttempt_) error = supersededConnection;
    if (error && onFailure) onFailure(error);
    if (!error && onSuccess) onSuccess(0);
}
