/*
 * Adds a job for each file of a folder to be copied as it is, and hands the sources of one kind to
 * a visitor.
 */
#include "core/Plan.h"

namespace bake {

void Plan::copyFolder(const std::filesystem::path& folder) {
    for (const auto& path : filesUnder(folder)) {
        // The copy is named relative to the folder, so the folder's own name is dropped.
        const File copy{path.lexically_relative(folder), readFile(path)};
        add({path, copy.bytes, [copy] { return Files{copy}; }});
    }
}

void Plan::forEachSource(const std::filesystem::path& subfolder, std::string_view extension,
                         const std::function<void(const std::filesystem::path&)>& visit) const {
    for (const auto& path : filesUnder(art_ / subfolder, extension)) blaming(path, [&] { visit(path); });
}

}  // namespace bake
