/*
 * Copies the fields of one JSON item into its record, key by key. ItemTable::init() calls these
 * methods, and passes a null JSON for an item that could not be parsed. Plain fields go straight
 * across, while arrays of objects are turned into maps by the id that each object carries. The
 * keys are the file's own spelling and have to stay as they are, even where they look odd.
 */
#include "common/config/ItemTables.h"

void BulletModeData::setJsonValue(const Json& json) {
    json.read("count", count);
    // ShootModeData spells its key "bulletId", with a small b, so the two are not interchangeable.
    json.read("BulletId", BulletId);
}

void BulletTargetChoiceData::setJsonValue(const Json& json) {
    json.read("fishIds", fishIds);
}

void FishData::setJsonValue(const Json& json) {
    json.read("name", name);
    json.read("intro", intro);
    json.read("sourcePath", sourcePath);
    json.read("deathPath", deathPath);
    json.read("score", score);
    json.read("switchTime", switchTime);
    json.read("changeAngleRate", changeAngleRate);
    json.read("maxChangeAngle", maxChangeAngle);
    json.read("dodge", dodge);
    json.read("speeds", speeds);
    // These two sit one level deeper, in an object of their own.
    json["hitEffect"].read("speed", hitEffect.speed);
    json["hitEffect"].read("lasttime", hitEffect.lasttime);
}

void FishRoomData::setJsonValue(const Json& json) {
    json.read("roomTimes", roomTimes);
    json.read("maxScore", maxScore);
    json.read("minScore", minScore);
    json.read("teamProbabilitys", teamProbabilitys);
    for (const Json& fish : json["fishProbabilitys"].elements()) {
        // Without an id there is no key to file the odds under.
        if (!fish.has("fishId")) continue;
        // The entry is made on first sight and filled in place: {"fishId": 1003, "maxCount": 5}
        // sets maxCount of entry 1003. A second object with the same id writes into the same
        // entry.
        FishProbability& odds = fishProbabilitys[fish["fishId"].asInt()];
        fish.read("dieProbability", odds.dieProbability);
        fish.read("maxCount", odds.maxCount);
        fish.read("maxTeamCount", odds.maxTeamCount);
        fish.read("produceProbability", odds.produceProbability);
    }
}

void ItemData::setJsonValue(const Json& json) {
    json.read("costCount", costCount);
    json.read("level", level);
    json.read("buy", buy);
    json.read("sell", sell);
    json.read("overlay", overlay);
    json.read("fireBeginPath", fireBeginPath);
    json.read("fireOverPath", fireOverPath);
    json.read("bulletPath", bulletPath);
    json.read("name", name);
    json.read("type", type);
    json.read("group", group);
    json.read("intro", intro);
    json.read("speed", speed);
    json.read("maxFlyDistance", maxFlyDistance);
    json.read("hitMultiple", hitMultiple);
    // Both flags are assigned outright, so filling a record again can also turn them off.
    canBuy = json["canBuy"].isTrue();
    canSell = json["canSell"].isTrue();
}

void MissionData::setJsonValue(const Json& json) {
    json.read("name", name);
    json.read("maxScore", maxScore);
    json.read("minScore", minScore);
    json.read("teamProbabilitys", teamProbabilitys);
    for (const Json& prop : json["attachments"].elements()) {
        // A repeated prop replaces the earlier count and does not add to it: 2 and then 3 of prop
        // 7 leave 3.
        if (prop.has("propId")) attachments[prop["propId"].asInt()] = prop["count"].asInt();
    }
}

void ShootModeData::setJsonValue(const Json& json) {
    json.read("bulletId", bulletId);
}
