#include "Utils/TextUtils.h"

#include "Utils/LanguageUtils.h"
#include "Utils/Numbers.h"
#include "Utils/StringUtil.h"
#include "engine/io/Files.h"
#include "engine/render/Pictures.h"

TextUtils* TextUtils::getInstance() {
    static TextUtils instance;
    return &instance;
}

std::string TextUtils::getLocalString(std::string_view file, std::string_view key, bool withLanguage) {
    std::string fileKey{file};
    if (withLanguage) fileKey += "." + LanguageUtils::getInstance()->getLocalLanguageStr();

    const Table* pairs = table(fileKey);
    if (!pairs) return fileKey;
    const auto pair = pairs->find(key);
    return pair == pairs->end() ? std::string{key} : pair->second;
}

bool TextUtils::hasKey(std::string_view file, std::string_view key) {
    const Table* pairs = table(file);
    return pairs && pairs->contains(key);
}

std::string TextUtils::getLocalUIString(std::string_view key) {
    return getLocalString("meta/text_ui", key, true);
}

std::string TextUtils::getHttpConfigString(std::string_view key) {
    return configString("httpServerCofig", key);
}

std::string TextUtils::getPayConfigString(std::string_view key) {
    return configString("PayCofig", key);
}

std::string TextUtils::configString(std::string_view file, std::string_view key) {
    auto value = getLocalString(file, key, true);
    return value == key ? "" : value;
}

const TextUtils::Table* TextUtils::table(std::string_view fileKey) {
    if (const Table* cached = find(cache_, fileKey)) return cached;
    auto loaded = loadFile(fileKey);
    return loaded ? &cache_.emplace(fileKey, std::move(*loaded)).first->second : nullptr;
}

std::optional<TextUtils::Table> TextUtils::loadFile(std::string_view file) {
    const auto content = engine::Files::get().read(file);
    if (!content) return std::nullopt;

    // Only what stands between quotes counts: a key, then its value.
    const auto pieces = StringUtil::split(*content, "\"");
    Table pairs;
    for (std::size_t key = 1; key + 2 < pieces.size(); key += 4) pairs[pieces[key]] = pieces[key + 2];
    return pairs;
}

const TextUtils::Table* TextUtils::find(const Cache& cache, std::string_view fileKey) {
    const auto entry = cache.find(fileKey);
    return entry == cache.end() ? nullptr : &entry->second;
}

engine::Picture* TextUtils::getSpriteFromWriteablePath(std::string_view file) {
    const auto& files = engine::Files::get();
    const auto bytes = files.read(files.writablePath().append(file));
    return bytes ? engine::Pictures::get().decode(*bytes) : nullptr;
}

std::vector<int> TextUtils::split(std::string_view text, std::string_view separator) {
    if (separator.empty()) return {};
    auto pieces = StringUtil::split(text, separator);
    if (pieces.back().empty()) pieces.pop_back();

    std::vector<int> numbers(pieces.size());
    std::ranges::transform(pieces, numbers.begin(), leadingInt);
    return numbers;
}

std::string& TextUtils::trim(std::string& text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text.erase(0, text.find_first_not_of(' '));
}
