// The game forms these files' names from its tables, so nothing but a test notices when the two drift apart.

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <rapidjson/document.h>

#include "core/Files.h"
#include "svg/Svg.h"

namespace {

const std::filesystem::path assets = REEFRUN_ASSETS;

// Parse copies the strings into the document, so the rows stay valid after the text of the file is
// gone.
rapidjson::Document table(const std::string& name) {
    rapidjson::Document rows;
    rows.Parse(bake::readFile(assets / "configs/datas" / name).c_str());
    return rows;
}

pugi::xml_document plist(const std::filesystem::path& path) {
    return bake::parseXml(bake::readFile(assets / path));
}

TEST(Arms, EveryCannonHasItsBarrelsAndABullet) {
    const auto bullets = table("BulletModel.txt");
    std::set<int> bulletIds;
    for (const auto& bullet : bullets.GetArray()) bulletIds.insert(bullet["id"].GetInt());

    const auto cannons = table("BetteryModel.txt");
    std::map<int, std::vector<int>> levelsBySkin;
    for (const auto& cannon : cannons.GetArray()) {
        const int skin = cannon["skinId"].GetInt();
        levelsBySkin[skin].push_back(cannon["id"].GetInt());
        EXPECT_THAT(bulletIds, testing::Contains(cannon["bulletId"].GetInt()));
        for (const int owner : {1, 2}) {
            // Skin 10 and owner 2, for example, give the directory 0010 and a file name that ends
            // in _02.png.
            const auto barrel =
                fmt::format("image/connon_set/{:04}/{}_{:02}.png", skin, cannon["reslId"].GetString(), owner);
            EXPECT_TRUE(exists(assets / barrel)) << barrel;
        }
    }
    // The comparison includes the order, so a gap, a repeated id or a swapped pair of rows fails.
    // A skin that is absent from the table gives an empty list and fails too.
    for (const int skin : {0, 10, 11, 12}) EXPECT_EQ(levelsBySkin[skin], (std::vector{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST(Arms, EveryBulletHasItsFramesNetsAndParticles) {
    const auto atlas = plist("animation/bullet_net.plist");
    const auto expectFrame = [&](const std::string& name) {
        // An atlas lists a frame under a key that is the frame's full file name.
        EXPECT_TRUE(atlas.select_node(fmt::format("//key[.='{}.png']", name).c_str())) << name;
    };
    const auto bullets = table("BulletModel.txt");
    for (const auto& bullet : bullets.GetArray()) {
        // Ten frames are looked up for a bullet: for either owner one net and four steps of the
        // bullet's animation.
        for (const int owner : {1, 2}) {
            expectFrame(fmt::format("{}_{:02}", bullet["netId"].GetString(), owner));
            for (const int frame : {1, 2, 3, 4})
                expectFrame(fmt::format("{}_{:02}_{:02}", bullet["reslId"].GetString(), owner, frame));
        }
        for (const char* effect : {"mybulleteffect", "otherbulleteffect", "myconnoneffect", "otherconnoneffect"}) {
            const auto emitter = fmt::format("particles/{0}/{0}_01.plist", bullet[effect].GetString());
            EXPECT_TRUE(exists(assets / emitter)) << emitter;
        }
    }
}

TEST(Arms, EveryEmitterHasItsGrain) {
    const auto emitters = bake::filesUnder(assets / "particles", ".plist");
    // With no emitters the loop would check nothing and the test would pass.
    ASSERT_FALSE(emitters.empty());
    for (const auto& path : emitters) {
        const auto emitter = plist(path);
        // In a plist the value is the element after its key. If the key is missing, the value is
        // empty and the path is the assets directory itself, which is why the check asks for a
        // regular file and not for mere existence.
        const auto grain = emitter.select_node("//key[.='textureFileName']").node().next_sibling();
        EXPECT_TRUE(is_regular_file(assets / grain.child_value())) << path;
    }
}

}  // namespace
