/*
 * Keeps the one link object and hands its work to the `AsioSocketClient` that it owns. The object
 * sits in an optional, so closing destroys it and the next `getInstance` builds a new, unconnected
 * one.
 */
#include "Utils/SocketUtil/FishSocketUtil.h"

#include <google/protobuf/message.h>

#include "Utils/SocketUtil/AsioSocketClient.h"
#include "Utils/SocketUtil/CmdTypeMap.h"
#include "common/CommonMsgHandler.h"

namespace {

std::optional<FishSocketUtil>& instance() {
    // Statics end in the reverse of the order in which they began, and the I/O thread uses these two to its last.
    CommonMsgHandler::sharedMsgHandler();
    CmdTypeMap::getInstance();
    static std::optional<FishSocketUtil> instance;
    return instance;
}

}  // namespace

// Pointers from before a `closeInstance` are dangling afterwards, so fetch the link anew instead
// of storing it.
FishSocketUtil* FishSocketUtil::getInstance() {
    auto& link = instance();
    return link ? &*link : &link.emplace();
}

void FishSocketUtil::closeInstance() {
    instance().reset();
}

FishSocketUtil::FishSocketUtil() {
    socketInit();
}

// Defined here because the header only declares `AsioSocketClient`, and `unique_ptr` needs the
// full type to delete it.
FishSocketUtil::~FishSocketUtil() = default;

// The new client is built before the assignment destroys the old one.
bool FishSocketUtil::socketInit() {
    client_ = std::make_unique<AsioSocketClient>();
    return true;
}

void FishSocketUtil::reconnect(const std::string& host, const std::string& service, SocketCallback onConnected,
                               SocketFailureCallback onFailure) {
    client_->reconnect(host, service, std::move(onConnected), std::move(onFailure));
}

// Serializes before returning, so the caller may change or drop the message at once.
void FishSocketUtil::sendSocket(const google::protobuf::Message& message, SocketCallback onSent,
                                SocketFailureCallback onFailure) {
    client_->write({std::move(onSent), std::move(onFailure), message.SerializeAsString()});
}

LinkTraffic FishSocketUtil::traffic() {
    return client_->traffic();
}
