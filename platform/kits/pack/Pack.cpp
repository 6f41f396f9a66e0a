/*
 * Opens a zip archive through libzip and reads whole entries out of it into memory. A Pack comes
 * only from open(), and the handle got there serves has() and read() for as long as the Pack
 * lives.
 */
#include "kits/pack/Pack.h"

#include <zip.h>
#include <array>

#include "engine/io/Files.h"

namespace kits {

// The pack is only read, so zip_discard frees the archive without trying to write changes back, as
// zip_close would.
Pack::Pack(zip* archive) : archive_(archive, zip_discard) {}

std::optional<Pack> Pack::open(const std::string& name) {
    const std::string path = engine::Files::get().fullPath(name);
    zip* archive = path.empty() ? nullptr : zip_open(path.c_str(), ZIP_RDONLY, nullptr);
    if (!archive) return std::nullopt;
    return Pack{archive};
}

bool Pack::has(const std::string& name) const {
    return zip_name_locate(archive_.get(), name.c_str(), 0) >= 0;
}

std::optional<std::string> Pack::read(const std::string& name) const {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file{zip_fopen(archive_.get(), name.c_str(), 0),
                                                                  zip_fclose};
    if (!file) return std::nullopt;

    // Read to the end, where the checksum is compared, and do not trust the size that the directory claims.
    std::string bytes;
    std::array<char, 16 * 1024> block{};
    zip_int64_t count = 0;
    while ((count = zip_fread(file.get(), block.data(), block.size())) > 0) {
        bytes.append(block.data(), static_cast<std::size_t>(count));
    }
    // zip_fread gives 0 at the end and a negative count on an error, a failed checksum included,
    // so the bytes gathered so far are dropped.
    if (count < 0) return std::nullopt;
    return bytes;
}

}  // namespace kits
