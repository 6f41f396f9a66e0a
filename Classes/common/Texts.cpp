#include "common/Texts.h"

#include "Utils/TextUtils.h"
#include "engine/core/Missing.h"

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
