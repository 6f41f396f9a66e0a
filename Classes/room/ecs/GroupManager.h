// Sorts a world's entities into named groups; each is in at most one. The world owns it.
#pragma once

#include "room/ecs/Entity.h"

namespace ecs {

class GroupManager {
public:
    struct Group {
        static constexpr int capacity = 32;

        std::string name;
        /// The name read as a number, or 0, so that no frame need look at the text.
        int number = 0;
        Bag<Entity*> members{capacity};
    };
    using Groups = std::map<std::string, Group, std::less<>>;

    void set(std::string_view name, Entity& entity);
    void remove(Entity& entity);

    const ImmutableBag<Entity*>& getEntities(std::string_view name) { return groupNamed(name).members; }
    /// Every group that has been named, empty or not.
    const Groups& getGroups() const { return groups_; }

    /// Empty and 0 for an entity in no group.
    std::string_view getGroupOf(const Entity& entity) const;
    int getGroupNumberOf(const Entity& entity) const {
        const Group* group = groupsByEntity_.get(entity.getId());
        return group ? group->number : 0;
    }

    bool isGrouped(const Entity& entity) const { return !getGroupOf(entity).empty(); }
    bool isInGroup(std::string_view name, const Entity& entity) const { return getGroupOf(entity) == name; }

private:
    Group& groupNamed(std::string_view name);

    Groups groups_;
    Bag<Group*> groupsByEntity_;
};

}  // namespace ecs
