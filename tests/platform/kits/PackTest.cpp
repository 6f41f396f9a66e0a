/*
 * Builds a small zip archive among the assets and checks that Pack reads its entries whole and
 * refuses damaged ones.
 */
#include "kits/pack/Pack.h"

#include <zip.h>

#include "platform/io/FilesFixture.h"

namespace {

using kits::Pack;

struct ResourcePack : FilesFixture {
    ResourcePack() {
        disk.write("assets/not-a-pack", "text");
        zip_t* archive = zip_open((disk.path() / "assets/pack").c_str(), ZIP_CREATE, nullptr);
        // The zip library keeps only a pointer to these bytes until zip_close writes them, so they
        // must outlive that call.
        zip_file_add(archive, "image/deflated", zip_source_buffer(archive, large.data(), large.size(), 0), 0);
        const auto stored = zip_file_add(archive, "stored", zip_source_buffer(archive, "plain bytes", 11, 0), 0);
        // Stored without compression, the text appears literally in the archive, where a later
        // test finds and changes it.
        zip_set_file_compression(archive, stored, ZIP_CM_STORE, 0);
        zip_close(archive);
    }

    const std::string large = std::string(100'000, 'x');
};

TEST_F(ResourcePack, ReadsWholeFilesByName) {
    const Pack pack = Pack::open("pack").value();
    EXPECT_TRUE(pack.has("image/deflated"));
    EXPECT_EQ(pack.read("image/deflated"), large);
    EXPECT_EQ(pack.read("stored"), "plain bytes");
    EXPECT_FALSE(pack.has("deflated"));
    EXPECT_FALSE(pack.read("deflated"));
}

TEST_F(ResourcePack, RefusesWhatIsMissingOrDamaged) {
    EXPECT_FALSE(Pack::open("missing"));
    EXPECT_FALSE(Pack::open("not-a-pack"));

    std::string bytes = files.read("pack").value();
    // The archive still opens, but the entry no longer matches its checksum, so reading it fails.
    bytes[bytes.find("plain bytes")] = 'P';
    disk.write("assets/pack", bytes);
    EXPECT_FALSE(Pack::open("pack").value().read("stored"));
}

}  // namespace
