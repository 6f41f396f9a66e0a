/*
 * Appends the rows of a JSON table to the list of levels, so init() is meant to run once per
 * object.
 */
#include "common/config/ExpModelConfig.h"

#include "common/config/ConfigFiles.h"

bool ExpModelConfig::init() {
    const auto table = loadJsonByFileName("configs/ExpModel.txt");
    if (!table) return false;

    for (const Json& row : table->elements()) {
        levels_.push_back(
            {.exp = row["exp"].asInt(), .golden = row["golden"].asInt64(), .level = row["level"].asInt()});
    }
    return true;
}
