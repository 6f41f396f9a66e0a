/*
 * Makes a directory of unique name in the system's temporary folder and removes it with all its
 * contents at the end.
 */
#include "support/TempDirectory.h"

#include <cstdlib>
#include <fstream>

TempDirectory::TempDirectory() {
    std::string name = std::filesystem::temp_directory_path() / "reefrun-test-XXXXXX";
    // mkdtemp writes over the X's in place, so `name` is the real path only after it.
    if (!mkdtemp(name.data())) throw std::system_error{errno, std::generic_category(), name};
    path_ = name;
}

TempDirectory::~TempDirectory() {
    // Taking an error code keeps remove_all from throwing file system errors out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void TempDirectory::write(const std::filesystem::path& relative, std::string_view bytes) const {
    std::filesystem::create_directories((path_ / relative).parent_path());
    std::ofstream{path_ / relative, std::ios::binary} << bytes;
}
