/*
 * Fills the tables of cannons, bullets and fish from JSON text files, one record per row. Each
 * `init` hands its rows to `ModelTable::merge`, which finds or creates the record by `id` and
 * calls the `setJsonValue` here to copy the named fields in. Cannons take one more step: a row
 * goes first to its skin's table and then to its level within it.
 */
#include "room/models/Models.h"

#include "common/config/ConfigFiles.h"
#include "engine/core/Log.h"

namespace {

// `read` runs once for each row, in file order, so of two rows with the same id the later one wins
// in the fields that both name.
template <class Read>
bool readRows(std::string_view file, Read read) {
    const auto table = loadJsonByFileName(file);
    if (!table) return false;
    for (const Json& row : table->elements()) read(row);
    return true;
}

}  // namespace

void BatteryModel::setJsonValue(const Json& json) {
    json.read("id", id);
    json.read("reslId", reslId);
    json.read("bulletId", bulletId);
    json.read("skinId", skinId);
}

void BulletModel::setJsonValue(const Json& json) {
    json.read("id", id);
    json.read("speed", speed);
    json.read("rang", rang);
    json.read("reslId", reslId);
    json.read("netId", netId);
    json.read("mybulleteffect", mybulleteffect);
    json.read("otherbulleteffect", otherbulleteffect);
    json.read("myconnoneffect", myconnoneffect);
    json.read("otherconnoneffect", otherconnoneffect);
}

void CFishModel::setJsonValue(const Json& json) {
    json.read("id", id);
    json.read("picture", picture);
    json.read("rate", rate);
    json.read("Number", Number);
    json.read("name", name);
    json.read("reslId", reslId);
    json.read("glodpicture", glodpicture);
    json.read("intro", intro);
    json.read("explosion", explosion);
}

bool BatteryModelConfig::init() {
    // Levels repeat from skin to skin, so the skin must pick the table before the level picks the
    // record.
    return readRows("configs/datas/BetteryModel.txt",
                    [this](const Json& row) { skins_[row["skinId"].asInt()].merge(row); });
}

const ModelTable<BatteryModel>& BatteryModelConfig::operator[](int skinId) const {
    // Together with the zero record of `ModelTable`, this lets a caller write `[skin][level]` for
    // an unknown skin and still get a valid reference. The lookup adds nothing to `skins_`, so
    // `contains` stays true to the file.
    static const ModelTable<BatteryModel> none{};
    const auto found = skins_.find(skinId);
    return found == skins_.end() ? none : found->second;
}

bool BulletModelConfig::init() {
    return readRows("configs/datas/BulletModel.txt", [this](const Json& row) { merge(row); });
}

bool CFishModelConfig::init() {
    // The merge that fills the table happens inside the log call's arguments. Without this line
    // the table would stay empty.
    return readRows("configs/datas/CFishModel.txt",
                    [this](const Json& row) { engine::logLine("fish_name :%s", merge(row).name); });
}
