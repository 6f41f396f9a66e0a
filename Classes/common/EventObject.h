// One event of the game-server link: a message from the server, or a code that the socket client made up itself.
#pragma once

#include <memory>

namespace google::protobuf {
class Message;
}

struct EventObject {
    int cmd = 0;
    /// Null for the client's own codes.
    std::shared_ptr<const google::protobuf::Message> message;

    /// Null when there is no message or it is of another type.
    template <class T>
    const T* as() const {
        return dynamic_cast<const T*>(message.get());
    }
};
