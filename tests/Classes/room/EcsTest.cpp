#include <gmock/gmock.h>

#include "room/ecs/DelayedEntitySystem.h"
#include "room/ecs/World.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Events = std::vector<std::string>;

struct Fin : ecs::Component {
    explicit Fin(int size = 0) : size(size) {}
    int size;
};
struct Tail : ecs::Component {};

/// Notes what happens to the entities that have both.
class Swimmers : public ecs::EntityProcessingSystem {
public:
    explicit Swimmers(Events& events) : EntityProcessingSystem(ecs::bitsOf<Fin, Tail>()), events_(events) {}

private:
    void added(ecs::Entity& entity) override { note("added", entity); }
    void removed(ecs::Entity& entity) override { note("removed", entity); }
    void processEntity(ecs::Entity& entity) override { note("processed", entity); }
    void note(const std::string& what, const ecs::Entity& entity) {
        events_.push_back(what + " " + std::to_string(entity.getUniqueId()));
    }

    Events& events_;
};

struct Feeding : ecs::DelayedEntityProcessingSystem {
    Feeding() : DelayedEntityProcessingSystem(ecs::bitsOf<Fin>()) {}
    void processEntity(ecs::Entity&, float elapsed) override { meals.push_back(elapsed); }
    std::vector<float> meals;
};

class Ecs : public testing::Test {
protected:
    ecs::Entity& swimmer() {
        ecs::Entity& entity = world->createEntity();
        entity.addComponent<Fin>();
        entity.addComponent<Tail>();
        entity.refresh();
        return entity;
    }
    Events frame() {
        world->loopStart();
        swimmers.process();
        return std::exchange(events, {});
    }

    Events events;
    std::optional<ecs::World> world{std::in_place};
    Swimmers& swimmers = world->getSystemManager().setSystem<Swimmers>(events);
};

TEST_F(Ecs, MembershipChangesAtTheStartOfAFrameAndRefreshesComeFirst) {
    ecs::Entity& first = swimmer();
    swimmer().remove();
    ecs::Entity& tailless = swimmer();
    tailless.removeComponent<Tail>();
    EXPECT_EQ(swimmers.getEntityCount(), 0);
    EXPECT_THAT(frame(), ElementsAre("added 0", "added 1", "removed 1", "processed 0"));

    first.addComponent<Fin>(7);
    EXPECT_EQ(first.getComponent<Fin>()->size, 7);
    EXPECT_EQ(first.getComponents().getCount(), 2);
    first.refresh();
    EXPECT_THAT(frame(), ElementsAre("removed 0", "added 0", "processed 0"));

    EXPECT_EQ(&world->getSystemManager().setSystem<Swimmers>(events), &swimmers);
    world.reset();
    EXPECT_THAT(events, ElementsAre("removed 0"));
}

TEST_F(Ecs, AnEntityRemovedTwiceComesBackOnceAndBlank) {
    swimmer();
    ecs::Entity& gone = swimmer();
    swimmer();
    gone.setGroup("1001");
    gone.setTag("12");
    for (int frames = 0; frames < 2; ++frames) {
        gone.remove();
        gone.remove();
        frame();
    }

    const ecs::Entity& reborn = world->createEntity();
    EXPECT_EQ(reborn.getId(), 1);
    EXPECT_EQ(reborn.getUniqueId(), 3);
    EXPECT_TRUE(reborn.getTypeBits().none() && reborn.getSystemBits().none() && reborn.getComponents().isEmpty());
    EXPECT_FALSE(world->getGroupManager().isGrouped(reborn));
    EXPECT_FALSE(world->getTagManager().getEntity("12"));
    EXPECT_EQ(world->createEntity().getId(), 3);
}

TEST_F(Ecs, AnEntityHasOneGroupAndOneTag) {
    ecs::Entity& a = swimmer();
    ecs::Entity& b = swimmer();
    ecs::GroupManager& groups = world->getGroupManager();
    a.setGroup("net");
    a.setGroup("1001");
    EXPECT_TRUE(groups.getEntities("net").isEmpty());
    EXPECT_EQ(groups.getEntities("1001").get(0), &a);
    EXPECT_EQ(groups.getGroupNumberOf(a), 1001);

    b.setTag("7");
    a.setTag("12");
    b.setTag("12");
    a.remove();
    frame();
    EXPECT_EQ(world->getTagManager().getEntity2("12"), &b);
    EXPECT_FALSE(world->getTagManager().isSubscribed("7"));
}

TEST_F(Ecs, TypesAreNumberedAfreshOnlyWhenTheLastWorldIsGone) {
    ecs::Entity& entity = swimmer();
    {
        const ecs::World second;  // made and gone while the first one lives on
    }
    EXPECT_EQ(ecs::ComponentTypeManager::getTypeFor<Tail>().getId(), 2);
    EXPECT_TRUE(entity.getComponent<Tail>());

    world.emplace();
    EXPECT_EQ(ecs::ComponentTypeManager::getTypeFor<Tail>().getId(), 1);
    EXPECT_EQ(ecs::bitsOf<Tail>(), 1);
}

TEST_F(Ecs, ADelayedSystemRunsWhenDueAndRepeatsOnlyIfAsked) {
    auto& feeding = world->getSystemManager().setSystem<Feeding>();
    swimmer();
    frame();
    world->setDelta(0.75);
    const auto mealsInFourFrames = [&] {
        for (int i = 0; i < 4; ++i) feeding.process();
        return std::exchange(feeding.meals, {});
    };
    EXPECT_THAT(mealsInFourFrames(), IsEmpty());
    feeding.start(1);
    EXPECT_THAT(mealsInFourFrames(), ElementsAre(1.5));
    feeding.setAutoRepeat(true);
    feeding.start(1);
    EXPECT_THAT(mealsInFourFrames(), ElementsAre(1.5, 1.5));
}

TEST(Bag, GrowsAndFillsAGapWithItsLastElement) {
    std::array<int, 21> things{};
    ecs::Bag<int*> dense;
    for (int& thing : things) dense.add(&thing);
    EXPECT_EQ(dense.getCapacity(), 31);
    EXPECT_TRUE(dense.remove(&things[3]));
    EXPECT_FALSE(dense.remove(&things[3]));
    EXPECT_EQ(dense.get(3), &things[20]);
    EXPECT_EQ(dense.get(20), nullptr);

    ecs::Bag<std::unique_ptr<int>> sparse;
    sparse.set(25, std::make_unique<int>());
    sparse.set(25, std::make_unique<int>());
    EXPECT_EQ(sparse.getCapacity(), 50);
    EXPECT_EQ(sparse.getCount(), 1);
    sparse.deleteData();
    EXPECT_EQ(sparse.get(25), nullptr);
}

}  // namespace
