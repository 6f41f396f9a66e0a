// File access. It reaches only the asset root and the data directory, whatever name it is given.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Service.h"

namespace engine {

class Files : public Service<Files> {
public:
    Files(const std::filesystem::path& assetRoot, const std::filesystem::path& dataDirectory,
          const std::string& packageName);

    /// Folders under the asset root in which a relative name is looked up, in order, before the root itself.
    void setSearchPaths(std::vector<std::string> folders);

    /// A name is relative to the search paths, or a full path inside the asset root or the data directory.
    bool exists(std::string_view name) const;
    std::optional<std::string> read(std::string_view name) const;

    /// Replaces a file in the data directory atomically, making its folders. Only the user can read it.
    bool write(std::string_view fullPath, std::string_view bytes) const;
    /// Ends with a slash.
    std::string writablePath() const;
};

}  // namespace engine
