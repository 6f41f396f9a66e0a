// Looks texts up in files of "key" = "value"; pairs, each read once. One lives as long as the process.
// Screens use the short forms of common/Texts.h.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
struct Picture;
}

class TextUtils {
public:
    using Table = std::map<std::string, std::string, std::less<>>;
    using Cache = std::map<std::string, Table, std::less<>>;

    static TextUtils* getInstance();

    /// The key itself when the file lacks it, and the file's name when the file cannot be read.
    std::string getLocalString(std::string_view file, std::string_view key, bool withLanguage = false);
    bool hasKey(std::string_view file, std::string_view key);

    std::string getLocalUIString(std::string_view key);
    /// These two are empty for an absent key.
    std::string getHttpConfigString(std::string_view key);
    std::string getPayConfigString(std::string_view key);

    void clearTextCache() { cache_.clear(); }

    static std::optional<Table> loadFile(std::string_view file);
    static const Table* find(const Cache& cache, std::string_view fileKey);
    /// Null when the writable folder has no such image.
    static engine::Picture* getSpriteFromWriteablePath(std::string_view file);

    /// The integers in a text such as "1,0,2". A separator at the very end adds none.
    static std::vector<int> split(std::string_view text, std::string_view separator);
    /// Removes blanks, and no other white space, from both ends.
    static std::string& trim(std::string& text);
    static bool STR_CMP(std::string_view a, std::string_view b) { return a == b; }
    /// Amounts are shown as they are, so there is nothing to convert.
    static void ConvertCoin(std::int64_t /*amount*/) {}

private:
    const Table* table(std::string_view fileKey);
    std::string configString(std::string_view file, std::string_view key);

    Cache cache_;
};
