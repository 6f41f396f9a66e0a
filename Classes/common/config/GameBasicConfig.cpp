/*
 * Loads named numbers from XML into a map; text that is no number counts as 0, and a repeated key
 * keeps its last value.
 */
#include "common/config/GameBasicConfig.h"

#include "common/config/ConfigFiles.h"

bool GameBasicConfig::init() {
    pugi::xml_document document;
    if (!loadXmlByFileName(document, "configs/gameBasic.xml")) return false;

    for (const pugi::xml_node setting : document.child("Datas")) {
        values_[setting.attribute("key").value()] = setting.text().as_float();
    }
    return true;
}

float GameBasicConfig::operator[](std::string_view key) const {
    // The map's transparent comparison lets a string_view be looked up without building a string.
    const auto found = values_.find(key);
    return found == values_.end() ? 0 : found->second;
}
