// File access. It reaches only the asset root and the data directory, whatever name it is given.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Service.h"

namespace engine {

class Files : public Service<Files> {
public:
    /// A resource pack, asked by names relative to the asset root.
    struct Pack {
        std::function<bool(const std::string& name)> has;
        std::function<std::optional<std::string>(const std::string& name)> read;
    };

    Files(const std::filesystem::path& assetRoot, const std::filesystem::path& dataDirectory,
          const std::string& packageName);

    /// Folders under the asset root in which a relative name is looked up, in order, before the root itself.
    void setSearchPaths(std::vector<std::string> folders);
    /// From now on the asset of that name, relative to the asset root, reads as these bytes.
    void setOverride(const std::string& name, std::string bytes);
    /// The pack switch, off at first. While there is a pack, it is consulted before the asset root.
    void setPack(std::optional<Pack> pack) { pack_ = std::move(pack); }

    /// A name is relative to the search paths, or a full path inside the asset root or the data directory.
    bool exists(std::string_view name) const;
    std::optional<std::string> read(std::string_view name) const;
    /// Where the file lies on disk; empty when it does not. Overrides and the pack play no part.
    std::string fullPath(std::string_view name) const;
    /// The sorted names of the files in a folder, which is relative to the asset root or a full path.
    std::vector<std::string> list(std::string_view folder) const;

    /// Replaces a file in the data directory atomically, making its folders. Only the user can read it.
    bool write(std::string_view fullPath, std::string_view bytes) const;
    /// Makes a folder in the data directory, with its parents. Only the user can enter them.
    bool makeDirectory(std::string_view fullPath) const;
    bool rename(std::string_view fromFullPath, std::string_view toFullPath) const;

    /// Ends with a slash.
    std::string writablePath() const { return writablePath_; }
    /// The full path of what a device would call, say, "/sdcard/DCIM/Camera/a.png".
    std::string devicePath(std::string_view path) const;

private:
    using Path = std::filesystem::path;

    std::vector<Path> placesOf(std::string_view name) const;
    std::optional<Path> reachable(const Path& path) const;
    std::optional<Path> writable(std::string_view fullPath) const;
    /// The name under which the pack holds what would lie at that place.
    std::optional<std::string> packedName(const Path& place) const;

    const Path assetRoot_;
    const Path dataDirectory_;
    const std::string writablePath_;
    std::vector<std::string> searchPaths_;
    std::map<Path, std::string> overrides_;
    std::optional<Pack> pack_;
};

}  // namespace engine
