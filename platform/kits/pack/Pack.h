// A resource pack, which is a zip file, open for reading. Whoever opens it owns it.
#pragma once

#include <memory>
#include <optional>
#include <string>

struct zip;

namespace kits {

class Pack {
public:
    /// The name is one that `engine::Files` can find on disk. Nothing when it is missing or is no pack.
    static std::optional<Pack> open(const std::string& name);

    bool has(const std::string& name) const;
    /// Nothing for a file that is absent or damaged.
    std::optional<std::string> read(const std::string& name) const;

private:
    explicit Pack(zip* archive);

    std::unique_ptr<zip, void (*)(zip*)> archive_;
};

}  // namespace kits
