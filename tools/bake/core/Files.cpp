/*
 * Reads, writes and lists files for the bake as raw bytes, and throws through `fail` when a file
 * cannot be read or written whole.
 */
#include "core/Files.h"

#include <algorithm>
#include <fstream>

#include "core/Error.h"

namespace bake {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::ifstream stream{path, std::ios::binary};
    if (!stream) fail("cannot read {}", path.string());
    std::string bytes(fs::file_size(path), '\0');
    if (!stream.read(bytes.data(), std::ssize(bytes))) fail("cannot read all of {}", path.string());
    return bytes;
}

void writeFile(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    const fs::path partial = path.string() + ".part";
    std::ofstream stream{partial, std::ios::binary};
    stream << bytes;
    // Closing flushes what is still buffered, so the check has to come after it to notice a full
    // disk.
    stream.close();
    if (!stream) fail("cannot write {}", path.string());
    // The partial file lies in the same folder, so the rename can replace the old file in one
    // step.
    fs::rename(partial, path);
}

std::vector<fs::path> filesUnder(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> found;
    if (!fs::is_directory(folder)) return found;
    for (const auto& entry : fs::recursive_directory_iterator{folder}) {
        const bool wanted = extension.empty() || entry.path().extension() == extension;
        if (wanted && entry.is_regular_file()) found.push_back(entry.path());
    }
    // Directories are walked in no specified order.
    std::ranges::sort(found);
    return found;
}

std::string digest(std::string_view bytes) {
    // Always 16 digits without a space, which the ledger needs to tell key from path.
    return fmt::format("{:016x}", std::hash<std::string_view>{}(bytes));
}

}  // namespace bake
