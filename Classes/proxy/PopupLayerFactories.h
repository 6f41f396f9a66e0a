// The popups that answer a message of the game server. Their form depends on the message and on the current room;
// the caller decides where they go. The factories keep nothing, so anybody may make one.
#pragma once

namespace org::gameserver::prot {
class ErrorCode;
class Notice;
class OpenRoomChecker;
}  // namespace org::gameserver::prot
class CommonLayer;

template <class Message>
class IPopupLayerFactory {
public:
    /// Null when there is nothing to show.
    virtual CommonLayer* createPopupLayer(const Message* message) const = 0;

protected:
    ~IPopupLayerFactory() = default;
};

class ErrorCodePopupLayerFactory final : public IPopupLayerFactory<org::gameserver::prot::ErrorCode> {
public:
    CommonLayer* createPopupLayer(const org::gameserver::prot::ErrorCode* error) const override;
};

/// The result of a match.
class NoticePopupLayerFactory final : public IPopupLayerFactory<org::gameserver::prot::Notice> {
public:
    CommonLayer* createPopupLayer(const org::gameserver::prot::Notice* notice) const override;
};

/// Why a room may not be entered.
class RoomCheckerPopupLayerFactory final : public IPopupLayerFactory<org::gameserver::prot::OpenRoomChecker> {
public:
    CommonLayer* createPopupLayer(const org::gameserver::prot::OpenRoomChecker* check) const override;
};
