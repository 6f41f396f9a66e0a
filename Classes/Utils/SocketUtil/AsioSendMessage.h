// One frame for the game server, with whom to tell how it went. It is passed by value to the I/O thread.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <system_error>

/// Both run on the I/O thread, where they may only log, queue events on the hub or send.
using SocketCallback = std::function<void(int)>;
using SocketFailureCallback = std::function<void(std::error_code)>;

/// How a connect or a write fails once a newer connection has been asked for.
inline const std::error_code supersededConnection = std::make_error_code(std::errc::operation_canceled);

struct AsioSendMessage {
    static constexpr std::size_t maxBodyBytes = 1024;

    SocketCallback onSent;
    SocketFailureCallback onFailure;
    std::string body;
};
