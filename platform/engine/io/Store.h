// Typed values under text keys that outlive the run, in one file of the writable folder. Main thread only.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Service.h"

namespace engine {

class Store : public Service<Store> {
public:
    using Value = std::variant<bool, int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// A corrupt file is set aside, and the store starts empty.
    Store();
    ~Store() { flush(); }

    /// The fallback stands in for an absent value, and for one of another type.
    bool getBool(std::string_view key, bool fallback = false) const { return valueOr(key, fallback); }
    int getInt(std::string_view key, int fallback = 0) const { return valueOr(key, fallback); }
    float getFloat(std::string_view key, float fallback = 0) const { return valueOr(key, fallback); }
    std::string getString(std::string_view key, const std::string& fallback = "") const {
        return valueOr(key, fallback);
    }

    void set(std::string_view key, Value value);
    /// Writes the file, if anything has changed.
    void flush();
    /// Both at once, for what must outlive a crash.
    void save(std::string_view key, Value value);

    const std::string& path() const { return path_; }

private:
    template <class T>
    T valueOr(std::string_view key, const T& fallback) const {
        const auto found = values_.find(key);
        const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }

    void setFileAside() const;

    const std::string path_;
    Values values_;
    bool changed_ = false;
};

}  // namespace engine
