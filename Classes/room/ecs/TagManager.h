// Finds single entities by a text: a tag names at most one entity, and an entity has at most one tag. The world owns
// it.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace ecs {

class Entity;

class TagManager {
public:
    /// An entity that had the tag loses it.
    void subscribe(std::string_view tag, Entity& entity);
    void unSubscribe(std::string_view tag) { taggedEntities_.erase(std::string{tag}); }
    void remove(const Entity& entity);
    bool isSubscribed(std::string_view tag) const { return taggedEntities_.contains(tag); }

    /// Null when the tag names nothing. The two differ only in what they log.
    Entity* getEntity(std::string_view tag) const;
    Entity* getEntity2(std::string_view tag) const;

private:
    Entity* find(std::string_view tag) const;

    std::map<std::string, Entity*, std::less<>> taggedEntities_;
};

}  // namespace ecs
