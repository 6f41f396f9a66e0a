/*
 * Keeps one shared set of tables, loaded when first asked for and dropped by closeInstance().
 * Pointers from getInstance() must not be used after that.
 */
#include "room/models/FishGameData.h"

#include <cstdio>
#include <memory>

#include "engine/core/Log.h"

namespace {

std::unique_ptr<FishGameData> instance;

template <class Table>
bool load(Table& table, std::string_view name) {
    if (table.init()) return true;
    engine::logLine("init %s Fail!", name);
    return false;
}

}  // namespace

FishGameData* FishGameData::getInstance() {
    if (!instance) {
        auto data = std::make_unique<FishGameData>();
        if (data->init()) {
            // Stored only once every table has loaded, so no caller gets a half-filled set.
            instance = std::move(data);
        } else {
            std::puts("init game data Fail!");
        }
    }
    return instance.get();
}

void FishGameData::closeInstance() {
    instance.reset();
}

bool FishGameData::init() {
    // Stops at the first table that fails, so the log names just that one.
    return load(cannons, "battery_model_cfg") && load(bullets, "bullet_model_cfg") && load(fishes, "cfish_model_cfg") &&
           load(basics, "game_basic_config") && load(frames, "animate_frame_cfg");
}
