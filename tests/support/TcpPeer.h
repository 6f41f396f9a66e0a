// The far end of a TCP connection, played byte by byte by the test that owns it. Every call blocks until it is done,
// and throws when half a minute was not enough.
#pragma once

#include <string>
#include <string_view>

/// "00 1f 'abc'" is the five bytes that it spells.
std::string bytes(std::string_view spelling);

class TcpPeer {
public:
    /// Has a port of its own on the loopback address either way.
    enum class Door { open, shut };

    explicit TcpPeer(Door door = Door::open);
    TcpPeer(const TcpPeer&) = delete;
    TcpPeer& operator=(const TcpPeer&) = delete;
    ~TcpPeer();

    int port() const { return port_; }

    /// Takes the next connection in place of the one that it had.
    void accept();
    /// Whether `accept` would return at once.
    bool hasCaller() const;
    /// From its own port, whose door must be shut.
    void connect(int port);
    /// The port at the other end of the connection.
    int farPort() const { return farPort_; }
    /// Whether the client has closed its end, even with bytes of it still unread.
    bool isHungUpOn() const;
    void send(std::string_view data) const;
    /// Fewer bytes only when the client has closed the connection.
    std::string receive(std::size_t count) const;
    void hangUp();

private:
    int listener_;
    int connection_ = -1;
    int port_ = 0;
    int farPort_ = 0;
};
