// The first line names a kind of file, and the rest is such a file. What is read is then used, since a reader that
// lets nonsense through does its harm only later. It lies among the game's own atlases, so that an atlas may cut its
// frames from any of their sheets ("fish_1016.png"), with the shapes that outlines are made for; "sheet.png" is one
// of them too.
#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include "Installation.h"

#include "Utils/TextUtils.h"
#include "common/config/ErrorMassageConfig.h"
#include "common/config/ExpModelConfig.h"
#include "common/config/FishPaths.h"
#include "common/config/GameBasicConfig.h"
#include "common/config/ItemTables.h"
#include "common/config/NicknamejsonConfig.h"
#include "engine/io/Files.h"
#include "engine/io/Plist.h"
#include "engine/physics/ShapeCache.h"
#include "engine/render/Pictures.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "fuzz/targets/FuzzTarget.h"
#include "fuzz/targets/Playing.h"
#include "room/models/Models.h"

using namespace engine;

namespace {

/// The engine never forgets a file that it has read, so each input gets a new name, and now and then a new engine.
constexpr int inputsPerEngine = 1000;

void readShapes(const std::string& file) {
    ShapeCache shapes;
    if (!shapes.load(file)) return;
    b2World world{{0, 0}};
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    const Plist plist = Plist::load(file).value();
    for (const Plist& body : plist["bodies"].items()) shapes.addFixtures(*world.CreateBody(&definition), body.key());
}

template <class... Tables>
void readAs(std::string_view file, const std::string& bytes) {
    Files::get().setOverride(std::string{file}, bytes);
    (Tables{}.init(), ...);
}

template <class... Records>
void readAsItems(const std::string& bytes) {
    (readAs<ItemTable<Records>>(Records::file, bytes), ...);
}

void readJsonTables(const std::string& bytes) {
    readAs<BatteryModelConfig>("configs/datas/BetteryModel.txt", bytes);
    readAs<BulletModelConfig>("configs/datas/BulletModel.txt", bytes);
    readAs<CFishModelConfig>("configs/datas/CFishModel.txt", bytes);
    readAs<ExpModelConfig>("configs/ExpModel.txt", bytes);
    Files::get().setOverride("configs/randomname.txt", bytes);
    if (NicknamejsonConfig names; names.init()) names.getRandomNickName();
}

void readXmlTables(const std::string& file, const std::string& bytes) {
    readAs<GameBasicConfig>("configs/gameBasic.xml", bytes);
    readAs<ErrorMassageConfig>("cn/lan/AppCode.xml", bytes);
    readAs<FishPathConfig>("configs/fishpath.xml", bytes);
    FishSquareConfig{}.init(file);
    readAsItems<BulletModeData, BulletTargetChoiceData, FishData, FishRoomData, ItemData, MissionData, ShootModeData>(
        bytes);
}

class FilesTarget : public FuzzTarget {
public:
    void run(std::string_view input) override {
        if (inputs_++ % inputsPerEngine == 0) startEngine();
        const std::string_view kind = takeUntil(input, '\n');
        const std::string bytes{input};
        const std::string file = "animation/file" + std::to_string(inputs_) + (kind == "font" ? ".fnt" : "");
        Files::get().setOverride(file, bytes);

        if (kind == "atlas") showAtlas(file);
        if (kind == "particles") show(ParticleSystem::create(file));
        if (kind == "font") show(Label::create("012 鱼\n210", {.font = file, .width = 40}));
        if (kind == "shapes") readShapes(file);
        if (kind == "texts") TextUtils::loadFile(file);
        if (kind == "json") readJsonTables(bytes);
        if (kind == "xml") readXmlTables(file, bytes);
    }

private:
    void startEngine() {
        game_.emplace(DriverOptions{.window = {32, 32}, .assetRoot = app::assetRoot()});
        stopWatching();
        Files::get().setOverride("animation/sheet.png", Files::get().read("animation/fish_1002.png").value());
    }

    void showAtlas(const std::string& file) {
        if (!Pictures::get().loadAtlas(file)) return;
        auto* sprites = Node::create();
        const Plist atlas = Plist::load(file).value();
        for (const Plist& frame : atlas["frames"].items()) sprites->add(Sprite::createFromFrame(frame.key()));
        show(sprites);
    }

    void show(Node* node) {
        game_->scene()->add(node);
        game_->advance(0.4, 0.1).engine().draw();
        game_->scene()->removeAllChildren();
    }

    std::optional<Driver> game_;
    int inputs_ = 0;
};

}  // namespace

std::unique_ptr<FuzzTarget> FuzzTarget::files() {
    return std::make_unique<FilesTarget>();
}
