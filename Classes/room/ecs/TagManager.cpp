/*
 * Keeps a map from tag to entity and logs the entity's address on subscribing and on both public
 * lookups.
 */
#include "room/ecs/TagManager.h"

#include "engine/core/Log.h"

namespace ecs {
namespace {

std::uintptr_t addressOf(const Entity* entity) {
    return reinterpret_cast<std::uintptr_t>(entity);
}

}  // namespace

void TagManager::subscribe(std::string_view tag, Entity& entity) {
    // The assignment below displaces only the previous holder of the same tag, so the entity's own
    // old tag must go first: tagged "a" and then "b", it is found under "b" alone.
    remove(entity);
    taggedEntities_[std::string{tag}] = &entity;
    engine::logLine("fishTagOK====%u", addressOf(&entity));
}

void TagManager::remove(const Entity& entity) {
    // The map is keyed by tag, so finding an entity means comparing the pointer of every entry.
    std::erase_if(taggedEntities_, [&](const auto& entry) { return entry.second == &entity; });
}

Entity* TagManager::getEntity(std::string_view tag) const {
    Entity* entity = find(tag);
    engine::logLine("tagByEntity->fish_char() %s", engine::formatted("%p", static_cast<const void*>(entity)));
    return entity;
}

Entity* TagManager::getEntity2(std::string_view tag) const {
    Entity* entity = find(tag);
    engine::logLine("fishTagWhy====%u", addressOf(entity));
    return entity;
}

Entity* TagManager::find(std::string_view tag) const {
    const auto found = taggedEntities_.find(tag);
    return found == taggedEntities_.end() ? nullptr : found->second;
}

}  // namespace ecs
