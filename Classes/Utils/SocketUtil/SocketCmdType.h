// The ids of the events that the game-server link puts on the event hub.
#pragma once

/// What the server sends. Each is named after the message that it carries.
enum SOCKET_CMD_TYPE : int {
    CMD_TEST = 500002,
    CMD_HEARTBEAT = 500003,
    CMD_ENTER_TABLE = 501001,
    CMD_BULLET = 501002,
    CMD_PLAYER_SEAT = 501003,
    CMD_FISH = 501004,
    CMD_PLAYER_UPDATE = 501005,
    CMD_FISH_RESULT = 501006,
    CMD_FISH_COLLECTION = 501007,
    CMD_NOTICE = 501008,
    CMD_BULLET_TO_FISH = 501009,
    CMD_FISH_FORMAT_INFO = 501010,
    CMD_ALERT_BOX = 501011,
    CMD_KICK_OUT = 501012,
    CMD_FROZEN_SCREEN = 501013,
    CMD_ERROR_CODE = 501014,
    CMD_PLAYER_EXP_UPDATE = 501015,
    CMD_DAILY_TASK = 501016,
    CMD_LEVEL_UP_INFO = 501017,
    CMD_SKIN_INFO = 501018,
    CMD_OPEN_ROOM_CHECKER = 501019,
    CMD_ROOM_DESC = 501020,
    CMD_ROOM_MATCH_RANK = 501021,
};

/// What the client makes up itself. These carry no message.
enum SocketFailure : int {
    ROOM_CONNECTION_FAILED = 901001,
    COMMAND_NOT_SENT = 999999997,
    READ_FAILED = 999999998,
};
