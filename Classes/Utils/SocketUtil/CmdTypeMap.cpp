/*
 * Builds the table from the server's command ids to protobuf message names when the one instance
 * is first asked for. The constructor fills it through `setCmdTypeMap`, and callers then get only
 * const access, so threads can read it without a lock. An id without an entry here has no message
 * type to be looked up by.
 */
#include "Utils/SocketUtil/CmdTypeMap.h"

#include "Utils/SocketUtil/SocketCmdType.h"
#include "test/TestProt.pb.h"

// The language runs a local static's initialisation once, even when two threads make the first
// call together. The pointer is not the caller's to delete.
const CmdTypeMap* CmdTypeMap::getInstance() {
    static const CmdTypeMap instance;
    return &instance;
}

// Apart from the first, the names are plain strings that the compiler cannot check against the
// schema, so each must match it letter for letter.
void CmdTypeMap::setCmdTypeMap() {
    typeNames_ = {
        // Naming one class keeps the linker from dropping the schema, which is otherwise only looked up by name.
        {CMD_TEST, org::lumbrook::prot::TestProt::descriptor()->full_name()},
        {CMD_HEARTBEAT, "org.gameserver.prot.Heartbeat"},
        {CMD_ENTER_TABLE, "org.gameserver.prot.EnterTableProt"},
        {CMD_BULLET, "org.gameserver.prot.Bullet"},
        {CMD_PLAYER_SEAT, "org.gameserver.prot.PlayerSeat"},
        {CMD_FISH, "org.gameserver.prot.Fish"},
        {CMD_PLAYER_UPDATE, "org.gameserver.prot.PlayerUpdate"},
        {CMD_FISH_RESULT, "org.gameserver.prot.FishResult"},
        {CMD_FISH_COLLECTION, "org.gameserver.prot.FishCollection"},
        {CMD_NOTICE, "org.gameserver.prot.Notice"},
        {CMD_BULLET_TO_FISH, "org.gameserver.prot.BulletToFish"},
        {CMD_FISH_FORMAT_INFO, "org.gameserver.prot.FishFormatInfo"},
        {CMD_ALERT_BOX, "org.gameserver.prot.AlertBox"},
        {CMD_KICK_OUT, "org.gameserver.prot.KictOut"},
        {CMD_FROZEN_SCREEN, "org.gameserver.prot.ForzenScreen"},
        {CMD_ERROR_CODE, "org.gameserver.prot.ErrorCode"},
        {CMD_PLAYER_EXP_UPDATE, "org.gameserver.prot.PlayerExpUpdate"},
        {CMD_DAILY_TASK, "org.gameserver.prot.DailyTask"},
        {CMD_LEVEL_UP_INFO, "org.gameserver.prot.LevelUpInfo"},
        {CMD_SKIN_INFO, "org.gameserver.prot.SkinInfo"},
        {CMD_OPEN_ROOM_CHECKER, "org.gameserver.prot.OpenRoomChecker"},
        {CMD_ROOM_DESC, "org.gameserver.prot.RoomDesc"},
        {CMD_ROOM_MATCH_RANK, "org.gameserver.prot.RoomMatchRank"},
    };
}
