/*
 * Looks up texts and settings in two property files through one helper, which reports an absent
 * key and still returns what TextUtils makes of it. Overrides are laid over the settings file as
 * extra lines of text, not kept in a table.
 */
#include "common/Texts.h"

#include "Utils/TextUtils.h"
#include "engine/core/Missing.h"
#include "engine/io/Files.h"

namespace {

std::string lookUp(std::string_view file, std::string_view key) {
    auto* texts = TextUtils::getInstance();
    if (!texts->hasKey(file, key)) engine::onMissingAsset().emit(key);
    return texts->getLocalString(file, key);
}

}  // namespace

std::string text(std::string_view key) {
    return lookUp(textsFile, key);
}

std::string setting(std::string_view key) {
    return lookUp(settingsFile, key);
}

void overrideSettings(const std::map<std::string, std::string>& settings) {
    // Of two pairs with one key, the later holds.
    std::string file = engine::Files::get().read(settingsFile).value_or("");
    // Appending puts the new pairs after the file's own, which is what makes them win.
    for (const auto& [key, value] : settings) file += engine::formatted("\"%s\" = \"%s\";\n", key, value);
    engine::Files::get().setOverride(std::string{settingsFile}, file);
}
