// Whole-file reading and writing for the bake.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// Something baked, with its path under the asset root.
struct File {
    std::string path;
    std::string bytes;
};
using Files = std::vector<File>;

std::string readFile(const std::filesystem::path& path);

/// Makes the folders that are missing, and never leaves half a file under the final name.
void writeFile(const std::filesystem::path& path, std::string_view bytes);

/// The files at any depth, sorted; all of them if the extension is empty, none if the folder is missing.
std::vector<std::filesystem::path> filesUnder(const std::filesystem::path& folder, std::string_view extension = {});

/// A short fingerprint of some content.
std::string digest(std::string_view bytes);

}  // namespace bake
