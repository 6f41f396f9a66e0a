/*
 * Moves entities between named groups, keeping each group's member list and the table from entity
 * id to group in agreement.
 */
#include "room/ecs/GroupManager.h"

#include "Utils/Numbers.h"

namespace ecs {

void GroupManager::set(std::string_view name, Entity& entity) {
    // Needs the old entry in groupsByEntity_, so it comes before that is overwritten.
    remove(entity);
    Group& group = groupNamed(name);
    group.members.add(&entity);
    groupsByEntity_.set(entity.getId(), &group);
}

void GroupManager::remove(Entity& entity) {
    if (Group* group = groupsByEntity_.get(entity.getId())) {
        group->members.remove(&entity);
        groupsByEntity_.set(entity.getId(), nullptr);
    }
}

std::string_view GroupManager::getGroupOf(const Entity& entity) const {
    const Group* group = groupsByEntity_.get(entity.getId());
    return group ? group->name : std::string_view{};
}

GroupManager::Group& GroupManager::groupNamed(std::string_view name) {
    // The returned reference may be kept as a pointer, because a std::map does not move its
    // elements when others are added.
    if (const auto found = groups_.find(name); found != groups_.end()) return found->second;
    return groups_.emplace(name, Group{.name = std::string{name}, .number = leadingInt(name)}).first->second;
}

}  // namespace ecs
