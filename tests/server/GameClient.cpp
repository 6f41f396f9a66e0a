#include "GameClient.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

#include "Loopback.h"
#include "commond/RequestProt.pb.h"

namespace {

std::uint32_t wordAt(const std::string& bytes, std::size_t offset) {
    std::uint32_t word = 0;
    std::memcpy(&word, bytes.data() + offset, sizeof word);
    return ntohl(word);
}

}  // namespace

GameClient::GameClient(int port, const char* from) : socket_{connectFrom(from, port)} {
    const int on = 1;
    setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

GameClient::~GameClient() {
    close(socket_);
}

std::string GameClient::frame(Do command, const std::vector<std::string>& parameters) {
    prot::Request request;
    request.set_cmdid(static_cast<int>(command));
    for (const std::string& parameter : parameters) request.add_params(parameter);
    const std::uint32_t size = htonl(request.ByteSizeLong());
    return std::string{reinterpret_cast<const char*>(&size), sizeof size} + request.SerializeAsString();
}

bool GameClient::sendBytes(const std::string& bytes) const {
    return ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
}

void GameClient::enter(const WebClient& player, int room, int width, int height) const {
    using std::to_string;
    send(Do::EnterRoom, {to_string(room), to_string(player.id), to_string(width), to_string(height), player.token,
                         "1.1", "17", "test"});
    send(Do::SceneLoaded);
}

void GameClient::net(int cannon, const std::vector<int>& fish) const {
    send(Do::Shoot, {std::to_string(cannon), "500.00", "300.00"});
    send(Do::Hits, {std::to_string(cannon), idList(fish)});
}

void GameClient::listen() {
    std::array<char, 65536> chunk;
    ssize_t size = 0;
    while ((size = recv(socket_, chunk.data(), chunk.size(), MSG_DONTWAIT)) > 0) inbox_.append(chunk.data(), size);
    dropped_ = size == 0 || errno != EAGAIN;

    constexpr std::size_t header = 8;
    while (inbox_.size() >= header && inbox_.size() >= header + wordAt(inbox_, 0)) {
        heard_[static_cast<Got>(wordAt(inbox_, 4))].push_back(inbox_.substr(header, wordAt(inbox_, 0)));
        inbox_.erase(0, header + wordAt(inbox_, 0));
    }
}

void GameClient::await(Got command) {
    pollfd readable{.fd = socket_, .events = POLLIN};
    while (count(command) == 0) ASSERT_TRUE(!dropped_ && poll(&readable, 1, 60'000) == 1);
}

bool GameClient::wasDropped() {
    listen();
    return dropped_;
}

int GameClient::count(Got command) {
    listen();
    return static_cast<int>(heard_[command].size());
}

std::vector<prot::Fish> GameClient::fishSeen() {
    const auto first = table();
    std::vector<prot::Fish> fish{first.fishes().begin(), first.fishes().end()};
    for (const auto& more : all<prot::FishCollection>(Got::FishCollection)) {
        fish.insert(fish.end(), more.fishes().begin(), more.fishes().end());
    }
    std::set<int> caught;
    for (const auto& result : catches()) caught.insert(result.fid());
    std::erase_if(fish, [&](const prot::Fish& one) { return caught.contains(one.fid()); });
    return fish;
}

std::string idList(const std::vector<int>& fish) {
    std::string list;
    for (const int id : fish) list += (list.empty() ? "" : ",") + std::to_string(id);
    return "[" + list + "]";
}
