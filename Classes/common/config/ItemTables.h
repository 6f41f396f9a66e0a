// The tables that are kept as numbered JSON items in XML files: each record names its file. Whoever wants one owns it.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Utils/Json.h"
#include "common/config/XmlJsonConfig.h"

// Turns an XML file of numbered JSON texts into a map from id to typed record. XmlJsonConfig
// splits the file into texts, Json parses each one, and the record's setJsonValue() picks out its
// own fields. A further table therefore takes a struct with a static file path and that method,
// plus an alias at the end. The record must be default-constructible, because it is created in the
// map before it is filled, and its member initialisers are what an unreadable item is left with.
template <class Record>
class ItemTable {
public:
    /// Always true: a file that cannot be read is an empty table, and an item that is not JSON a record of defaults.
    bool init() {
        XmlJsonConfig source;
        // The result can be ignored, because a failed load leaves the source without items and the
        // loop below does nothing.
        source.init(Record::file);
        // A new id gets a fresh record, while an id already present is filled over, keeping
        // whatever its setJsonValue() does not write.
        for (const auto& [id, text] : source.items()) records_[id].setJsonValue(Json::parse(text).value_or(Json{}));
        return true;
    }

    // The reference lasts as long as the table, so whoever needs a record for longer copies it.
    const std::map<int, Record>& records() const { return records_; }

private:
    std::map<int, Record> records_;
};

struct BulletModeData {
    // ItemTable finds this by its name, as Record::file, before there is any record.
    static constexpr std::string_view file = "configs/datas/BulletModeData.xml";
    void setJsonValue(const Json& json);

    int count = 0;
    int BulletId = 0;
};

struct BulletTargetChoiceData {
    static constexpr std::string_view file = "configs/datas/BulletTargetChoiceData.xml";
    void setJsonValue(const Json& json);

    std::vector<int> fishIds;
};

struct FishData {
    static constexpr std::string_view file = "configs/datas/FishData.xml";
    void setJsonValue(const Json& json);

    // Comes from the nested "hitEffect" object, not from the fish's own fields.
    struct HitEffect {
        double speed = 0, lasttime = 0;
    };

    std::string name, intro, sourcePath, deathPath;
    double score = 0, switchTime = 0, changeAngleRate = 0, maxChangeAngle = 0, dodge = 0;
    std::vector<double> speeds;
    HitEffect hitEffect;
};

struct FishRoomData {
    static constexpr std::string_view file = "configs/datas/FishRoomData.xml";
    void setJsonValue(const Json& json);

    // One object of the "fishProbabilitys" array. Its fish id is not repeated here, since it
    // becomes the map key.
    struct FishProbability {
        double dieProbability = 0, maxCount = 0, maxTeamCount = 0, produceProbability = 0;
    };

    int roomTimes = 0, maxScore = 0, minScore = 0;
    double teamProbabilitys = 0;
    /// By fish id.
    std::map<int, FishProbability> fishProbabilitys;
};

struct ItemData {
    static constexpr std::string_view file = "configs/datas/ItemData.xml";
    void setJsonValue(const Json& json);

    int costCount = 0, level = 0, buy = 0, sell = 0, overlay = 0;
    std::string fireBeginPath, fireOverPath, bulletPath, name, type, group, intro;
    double speed = 0, maxFlyDistance = 0, hitMultiple = 0;
    // False unless the JSON sets them, so both are off for an item that could not be parsed.
    bool canBuy = false, canSell = false;
};

struct MissionData {
    static constexpr std::string_view file = "configs/datas/MissionData.xml";
    void setJsonValue(const Json& json);

    std::string name;
    int maxScore = 0, minScore = 0;
    double teamProbabilitys = 0;
    /// How many of each prop, by its id.
    std::map<int, int> attachments;
};

struct ShootModeData {
    static constexpr std::string_view file = "configs/datas/ShootModeData.xml";
    void setJsonValue(const Json& json);

    int bulletId = 0;
};

using BulletModeDateConfig = ItemTable<BulletModeData>;
using BulletTargetChoiceDataConfig = ItemTable<BulletTargetChoiceData>;
using FishDataConfig = ItemTable<FishData>;
using FishRoomDataConfig = ItemTable<FishRoomData>;
using ItemDataConfig = ItemTable<ItemData>;
using MissionDataConfig = ItemTable<MissionData>;
using ShootModeDataConfig = ItemTable<ShootModeData>;
