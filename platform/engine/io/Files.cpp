/*
 * Resolves names to places on disk, and reads, lists and writes files there. Paths are normalised
 * and then checked against the root folders, by `reachable` for reading and by `writable`, which
 * admits the data directory alone, for changes. `placesOf` turns a name into candidate places in
 * order of preference, and `exists`, `read` and `fullPath` walk that list. Overrides are keyed by
 * the same normal paths, so a place finds them directly.
 */
#include "engine/io/Files.h"

#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Yields an absolute path with no trailing slash: `/a/./b` and `/a/b/` both become `/a/b`. A
// trailing slash would add an empty last component, and `isInside` would then reject what lies in
// the folder.
fs::path normalFolder(const fs::path& folder) {
    return (fs::absolute(folder.empty() ? "." : folder) / "").lexically_normal().parent_path();
}

/// Both paths are normal. The system would cut a name at a zero byte, and so open another file than the one checked.
bool isInside(const fs::path& path, const fs::path& folder) {
    // Compares whole components, so `/a/bc` is not inside `/a/b`. A folder counts as inside
    // itself.
    return path.native().find('\0') == std::string::npos &&
           std::mismatch(folder.begin(), folder.end(), path.begin(), path.end()).first == folder.end();
}

bool isFile(const fs::path& path) {
    std::error_code absent;
    return fs::is_regular_file(path, absent);
}

std::optional<std::string> readWhole(const fs::path& path) {
    std::ifstream file{path, std::ios::binary};
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

bool makePrivateFolders(const fs::path& folder) {
    fs::path made;
    // A folder that exists makes `mkdir` fail, so its results are ignored and the check at the end
    // decides. For `/a/b` it tries `/`, `/a` and `/a/b`.
    for (const fs::path& part : folder) mkdir((made /= part).c_str(), S_IRWXU);
    std::error_code absent;
    return fs::is_directory(folder, absent);
}

bool writeAndSync(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = TEMP_FAILURE_RETRY(::write(descriptor, bytes.data(), bytes.size()));
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return fsync(descriptor) == 0;
}

}  // namespace

Files::Files(const Path& assetRoot, const Path& dataDirectory, const std::string& packageName)
    : assetRoot_(normalFolder(assetRoot)),
      dataDirectory_(normalFolder(dataDirectory)),
      writablePath_(devicePath("/data/data/" + packageName + "/files/")) {
    makeDirectory(writablePath_);
    makeDirectory(devicePath("/sdcard/DCIM/Camera"));
}

void Files::setSearchPaths(std::vector<std::string> folders) {
    searchPaths_ = std::move(folders);
}

void Files::setOverride(const std::string& name, std::string bytes) {
    overrides_[(assetRoot_ / name).lexically_normal()] = std::move(bytes);
}

bool Files::exists(std::string_view name) const {
    return std::ranges::any_of(placesOf(name), [this](const Path& place) {
        return overrides_.contains(place) || packedName(place) || isFile(place);
    });
}

std::optional<std::string> Files::read(std::string_view name) const {
    for (const Path& place : placesOf(name)) {
        // The place outranks the source: a plain file in the first search folder wins over an
        // override in the root. A name that the pack has is read from the pack, even if that read
        // yields nothing.
        if (overrides_.contains(place)) return overrides_.at(place);
        if (const auto packed = packedName(place)) return pack_->read(*packed);
        if (isFile(place)) return readWhole(place);
    }
    return std::nullopt;
}

std::string Files::fullPath(std::string_view name) const {
    const std::vector<Path> places = placesOf(name);
    const auto found = std::ranges::find_if(places, isFile);
    return found == places.end() ? "" : found->string();
}

std::vector<std::string> Files::list(std::string_view folder) const {
    const auto place = reachable(assetRoot_ / folder);
    if (!place) return {};

    std::vector<std::string> names;
    std::error_code absent;
    for (const auto& entry : fs::directory_iterator{*place, absent}) {
        if (isFile(entry.path())) names.push_back(entry.path().filename());
    }
    std::ranges::sort(names);
    return names;
}

bool Files::write(std::string_view fullPath, std::string_view bytes) const {
    const auto path = writable(fullPath);
    if (!path || !makePrivateFolders(path->parent_path())) return false;

    // The draft lies beside its target, since a rename is atomic only within one file system.
    std::string draft = path->string() + ".XXXXXX";
    const int descriptor = mkstemp(draft.data());
    if (descriptor < 0) return false;
    const bool written = writeAndSync(descriptor, bytes);
    // `close` comes first in the condition so that the descriptor is closed whatever happened;
    // only a fully written draft takes the target's name.
    if (close(descriptor) == 0 && written && rename(draft, fullPath)) return true;
    unlink(draft.c_str());
    return false;
}

bool Files::makeDirectory(std::string_view fullPath) const {
    const auto path = writable(fullPath);
    return path && makePrivateFolders(*path);
}

bool Files::rename(std::string_view fromFullPath, std::string_view toFullPath) const {
    const auto from = writable(fromFullPath);
    const auto to = writable(toFullPath);
    return from && to && std::rename(from->c_str(), to->c_str()) == 0;
}

std::string Files::devicePath(std::string_view path) const {
    // Joining an absolute path would replace the left side, hence `relative_path`: `/sdcard/a.png`
    // under `/d` becomes `/d/sdcard/a.png`.
    return dataDirectory_ / Path{path}.relative_path();
}

std::vector<Files::Path> Files::placesOf(std::string_view name) const {
    constexpr std::string_view deviceAssetRoot = "assets/";
    if (name.starts_with(deviceAssetRoot)) name.remove_prefix(deviceAssetRoot.size());

    std::vector<Path> places;
    const auto lookIn = [&](const Path& folder) {
        if (auto place = reachable(folder / name)) places.push_back(std::move(*place));
    };
    // With the search path `hd`, `assets/ui/a.png` gives `hd/ui/a.png` and then `ui/a.png` under
    // the root. A full path replaces the folder it is joined to, and so comes out the same each
    // time.
    for (const std::string& folder : searchPaths_) lookIn(assetRoot_ / folder);
    lookIn(assetRoot_);
    return places;
}

std::optional<Files::Path> Files::reachable(const Path& path) const {
    Path normal = path.lexically_normal();
    if (isInside(normal, assetRoot_) || isInside(normal, dataDirectory_)) return normal;
    return std::nullopt;
}

std::optional<Files::Path> Files::writable(std::string_view fullPath) const {
    Path normal = Path{fullPath}.lexically_normal();
    if (isInside(normal, dataDirectory_)) return normal;
    return std::nullopt;
}

std::optional<std::string> Files::packedName(const Path& place) const {
    if (!pack_ || !isInside(place, assetRoot_)) return std::nullopt;
    std::string name = place.lexically_relative(assetRoot_);
    if (pack_->has(name)) return name;
    return std::nullopt;
}

}  // namespace engine
