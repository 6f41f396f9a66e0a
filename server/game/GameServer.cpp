// The sockets do not block, and asio only says when one is ready. So settle() can do on the spot whatever is waiting
// to be done, with no read or write half finished inside asio.
#include "game/GameServer.h"

#include <fmt/format.h>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <future>
#include <thread>
#include <utility>

#include "base/Listening.h"
#include "base/Text.h"
#include "game/Hall.h"

namespace server {
namespace {

using asio::ip::tcp;

constexpr std::size_t wordSize = 4;
constexpr std::size_t largestRequest = 1024;
constexpr std::size_t largestBacklog = 1 << 20;

// The high byte goes first: 300 becomes the bytes 0, 0, 1, 44.
void appendWord(std::string& bytes, std::size_t word) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(word >> shift);
}

std::size_t leadingWord(std::string_view bytes) {
    std::size_t word = 0;
    // The byte is unsigned, since a char of 128 or more could be negative and would spread its
    // sign over the whole word.
    for (const unsigned char byte : bytes.substr(0, wordSize)) word = word << 8 | byte;
    return word;
}

// One client's socket and its frames. The Loop owns it, and a wait on the socket keeps it alive.
class Connection : public Peer, public std::enable_shared_from_this<Connection> {
public:
    // The address and port are copied because forget still needs the address after the socket has
    // closed, when the socket can no longer tell it.
    Connection(tcp::socket socket, const tcp::endpoint& client)
        : socket_{std::move(socket)}, clientAddress_{client.address()}, clientPort_{client.port()} {
        asio::error_code ignored;
        socket_.non_blocking(true, ignored);
        socket_.set_option(tcp::no_delay{true}, ignored);
    }

    const asio::ip::address& clientAddress() const { return clientAddress_; }
    std::uint16_t clientPort() const { return clientPort_; }
    Traffic traffic() const { return traffic_; }
    bool isOpen() const { return socket_.is_open(); }
    void whenReadable(auto handler) { socket_.async_wait(tcp::socket::wait_read, std::move(handler)); }

    void send(ServerCommand command, const std::string& body) override {
        if (!isOpen()) return;
        // The size counts the body alone, not the two words in front of it.
        appendWord(outbox_, body.size());
        appendWord(outbox_, static_cast<std::size_t>(command));
        outbox_ += body;
        ++traffic_.sent;
        if (outbox_.size() > largestBacklog) flush();
    }

    // Only closes the socket. The Hall may be walking its sessions when it calls this, so the
    // session and the place are given up later, in Loop::forget.
    void hangUp() override {
        asio::error_code ignored;
        socket_.close(ignored);
    }

    // Reads once, so that a flood cannot hold up the other clients. Returns whether there was anything.
    bool receive(Hall& hall) {
        std::array<char, 4096> chunk;
        asio::error_code error;
        const std::size_t size = socket_.read_some(asio::buffer(chunk), error);
        hangUpOn(error);
        inbox_.append(chunk.data(), size);
        // One chunk may hold several requests, or part of one, which stays in inbox_ for the next
        // read. If a request makes the Hall hang up, the loop ends, as takeRequest gives nothing
        // once the socket is closed.
        while (const auto request = takeRequest()) {
            ++traffic_.received;
            hall.handle(*this, *request);
        }
        return size > 0;
    }

    void flush() {
        asio::error_code error;
        while (!outbox_.empty() && !error) outbox_.erase(0, socket_.write_some(asio::buffer(outbox_), error));
        hangUpOn(error);
        // This much is left after writing all that the socket takes, so the client reads too
        // slowly and its backlog could go on growing.
        if (outbox_.size() > largestBacklog) hangUp();
        // The exchange comes last, so the flag is set only when a wait is about to start, and
        // there is one wait at a time.
        if (outbox_.empty() || !isOpen() || std::exchange(awaitingRoom_, true)) return;

        socket_.async_wait(tcp::socket::wait_write, [self = shared_from_this()](asio::error_code) {
            self->awaitingRoom_ = false;
            self->flush();
        });
    }

private:
    // would_block only means that there is nothing to read or no room to write just now. Any other
    // error, the end of the stream included, ends the connection.
    void hangUpOn(asio::error_code error) {
        if (error && error != asio::error::would_block) hangUp();
    }

    std::optional<std::string> takeRequest() {
        if (inbox_.size() < wordSize) return std::nullopt;
        const std::size_t size = leadingWord(inbox_);
        // Judged by the announced size, before the body has arrived, so that inbox_ does not grow
        // to hold it.
        if (size > largestRequest) hangUp();
        if (!isOpen() || inbox_.size() < wordSize + size) return std::nullopt;

        std::string request = inbox_.substr(wordSize, size);
        inbox_.erase(0, wordSize + size);
        return request;
    }

    tcp::socket socket_;
    const asio::ip::address clientAddress_;
    const std::uint16_t clientPort_;
    Traffic traffic_;
    std::string inbox_;
    std::string outbox_;
    bool awaitingRoom_ = false;
};

}  // namespace

// Owns the connections and the Hall and runs the thread on which both are used. Calls from other
// threads are posted to that thread, so neither needs a lock. Readable sockets, timers and posted
// calls all lead to perform.
class GameServer::Loop {
    using Connections = std::vector<std::shared_ptr<Connection>>;

public:
    Loop(std::unique_ptr<Hall> hall, const std::string& address, std::uint16_t port, Pace pace, PlaceLimits places)
        : acceptor_{listenOn(io_, address, port, "game")},
          port_{acceptor_.local_endpoint().port()},
          places_{places},
          hall_{std::move(hall)} {
        acceptor_.non_blocking(true);
        // A wait has to be pending before the thread starts, since run() returns at once when it
        // has no work.
        awaitClients();
        if (pace == Pace::RealTime) awaitTick();
        thread_ = std::thread{[this] { io_.run(); }};
    }

    ~Loop() {
        asio::post(io_, [this] {
            perform([this] { hall_->close(); });
            io_.stop();
        });
        // The posted handler lets perform flush the farewells before it stops the loop. Joining
        // waits for that, so the members outlive their last use on the thread.
        thread_.join();
    }

    std::uint16_t port() const { return port_; }

    void accountChanged(PlayerId player) {
        asio::post(io_, [this, player] { perform([&] { hall_->accountChanged(player); }); });
    }

    TrafficByClient settle() {
        const auto settled = std::make_shared<std::promise<TrafficByClient>>();
        asio::post(io_, [this, settled] {
            // Reading comes first, so that the tables move with these commands already taken.
            // Connections lost on the way are missing from the result, since perform has forgotten
            // them.
            perform([this] { receiveEverything(); });
            perform([this] { hall_->advance(); });
            TrafficByClient traffic;
            for (const auto& connection : connections_) traffic[connection->clientPort()] = connection->traffic();
            settled->set_value(traffic);
        });
        // Blocks until the loop has run the posted work, so the loop's own thread must not call
        // this.
        return settled->get_future().get();
    }

private:
    // All work goes through here, so that what it sends goes out and the clients that it loses are forgotten.
    void perform(const std::function<void()>& work) {
        try {
            work();
        } catch (const std::exception& error) {
            logLine(fmt::format("the game server: {}", error.what()));
        }
        // A flush can close a connection, and forgetting one makes its player leave the table,
        // which may give the Hall more to send. So this goes round until no connection is closed;
        // each round before that removes one.
        do {
            for (const auto& connection : connections_) connection->flush();
        } while (forgetClosed());
    }

    bool forgetClosed() {
        const auto closed =
            std::find_if(connections_.begin(), connections_.end(), [](const auto& c) { return !c->isOpen(); });
        if (closed == connections_.end()) return false;
        forget(closed);
        return true;
    }

    void forget(Connections::const_iterator connection) {
        // The Hall goes first, since it finds the session by the connection's address in memory,
        // and the erase goes last, since it may destroy the connection.
        hall_->disconnected(**connection);
        places_.free((*connection)->clientAddress());
        connections_.erase(connection);
        if (pausing_) retry_.cancel();  // the port may have a descriptor to accept with now
    }

    void receiveEverything() {
        acceptClients();
        // Handling a request can close connections but does not add or remove any, so the loop's
        // iterators hold.
        for (const auto& connection : connections_) {
            while (connection->receive(*hall_)) {
            }
        }
    }

    // Accepts all that wait. Without a descriptor to accept with, a connection stays in the backlog and keeps the
    // port readable, so the port is watched again only after a pause.
    void acceptClients() {
        while (!pausing_) {
            asio::error_code error;
            tcp::socket socket = acceptor_.accept(error);
            if (Shortage::isShortage(error)) {
                shortage_.note(fmt::format("waits to accept: {}", error.message()));
                pause();
            } else if (error == asio::error::connection_aborted) {
                continue;
            } else if (error) {
                return;
            } else {
                shortage_.over();
                admit(std::move(socket));
            }
        }
    }

    // Whoever is turned away is closed at once, so that nobody can hold the places of those who play.
    void admit(tcp::socket socket) {
        asio::error_code error;
        const tcp::endpoint client = socket.remote_endpoint(error);
        if (error) return;
        const auto admission = places_.admit(
            client.address(), connections_, [](const auto& c) { return c->clientAddress(); },
            [this](const auto& c) { return !hall_->seats(*c); });
        if (!admission.admitted) return;
        // It is closed as well as forgotten, since its pending wait shares ownership and would
        // keep the socket open. Both must happen before push_back, which may invalidate the
        // iterator.
        if (admission.displaced) {
            (**admission.displaced)->hangUp();
            forget(*admission.displaced);
        }

        const auto connection = std::make_shared<Connection>(std::move(socket), client);
        connections_.push_back(connection);
        places_.take(client.address());
        // The session has to exist before the first request is read, because Hall::handle looks it
        // up.
        hall_->connected(*connection);
        awaitRequests(connection);
    }

    void awaitClients() {
        // settle() can start a pause while a wait is still pending. The flags then keep that
        // wait's handler from watching the port too early, and the retry from adding a second
        // wait.
        if (watching_ || pausing_) return;
        watching_ = true;
        acceptor_.async_wait(tcp::acceptor::wait_read, [this](asio::error_code) {
            watching_ = false;
            perform([this] { acceptClients(); });
            awaitClients();
        });
    }

    void pause() {
        pausing_ = true;
        retry_.expires_after(acceptRetry);
        // When forget cancels the timer, this handler runs early and accepts just the same, as it
        // does not look at the error.
        retry_.async_wait([this](asio::error_code) {
            pausing_ = false;
            perform([this] { acceptClients(); });
            awaitClients();
        });
    }

    void awaitRequests(const std::shared_ptr<Connection>& connection) {
        connection->whenReadable([this, connection](asio::error_code) {
            perform([&] { connection->receive(*hall_); });
            // The capture keeps the connection valid even if perform has just forgotten it. Once
            // closed, it is not watched again and is let go.
            if (connection->isOpen()) awaitRequests(connection);
        });
    }

    void awaitTick() {
        // The Hall plays whole ticks by its own clock and carries the rest over, so a late timer
        // loses no time, and waking twice a tick keeps the delay short.
        timer_.expires_after(std::chrono::milliseconds{tickLength / 2});
        timer_.async_wait([this](asio::error_code) {
            perform([this] { hall_->advance(); });
            awaitTick();
        });
    }

    asio::io_context io_;
    tcp::acceptor acceptor_;
    asio::steady_timer timer_{io_};
    asio::steady_timer retry_{io_};
    const std::uint16_t port_;
    Connections connections_;  // in the order in which they came
    Places<asio::ip::address> places_;
    Shortage shortage_{"game"};
    bool watching_ = false;
    bool pausing_ = false;
    // Declared after connections_ and so destroyed before them, while the peers that its sessions
    // refer to still exist.
    std::unique_ptr<Hall> hall_;
    std::thread thread_;
};

GameServer::GameServer(std::unique_ptr<Hall> hall, const std::string& address, std::uint16_t port, Pace pace,
                       PlaceLimits places)
    : loop_{std::make_unique<Loop>(std::move(hall), address, port, pace, places)} {}

GameServer::~GameServer() = default;

std::uint16_t GameServer::port() const {
    return loop_->port();
}

void GameServer::accountChanged(PlayerId player) {
    loop_->accountChanged(player);
}

TrafficByClient GameServer::settle() {
    return loop_->settle();
}

}  // namespace server
