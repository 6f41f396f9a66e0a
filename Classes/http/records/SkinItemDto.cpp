/*
 * Holds the bag's items and keeps the list in step with them. The list observes the items it reads
 * from the server; `DeleteSelf` on one of them calls `OnDeleteItem`, which removes it by id. The
 * list drops its observation before it drops an item, since others may hold the item for longer.
 */
#include "http/records/SkinItemDto.h"

#include <algorithm>

#include "Utils/Json.h"

void SkinItemDto::setJsonValue(const Json& json) {
    json.read("id", id);
    json.read("name", name);
    json.read("intro", intro);
    json.read("res", res);
    json.read("pastTime", pastTime);
    json.read("sellGold", sellGold);
    if (json.has("using")) inUse = json["using"].asInt() == 1;
    // Server type 5 becomes `cannonSkin` and any other number `otherItem`. The check matters
    // because an answer that carries only the `id` must not reclassify the item.
    if (json.has("type")) type = json["type"].asInt() == serverSkinType ? cannonSkin : otherItem;
}

void SkinItemDto::DeleteSelf() {
    // The first observers drop their references, and the last must still be told.
    keepUntilFrameEnd();
    tellEach<ISkinItemObserver>([this](ISkinItemObserver& observer) { observer.OnDeleteItem(this); });
}

void SkinItemDtoList::setJsonValue(const Json& json) {
    if (!json.isArray()) return;
    // Only after the array check, so a reply of another shape does not empty the bag.
    Release();
    for (const Json& element : json.elements()) {
        auto* item = SkinItemDto::create();
        item->setJsonValue(element);
        item->AddObserver(this);
        items_.emplace_back(item);
    }
}

std::vector<SkinItemDto*> SkinItemDtoList::getSkinItemDtoListByType(SkinItemDto::ItemType mask) const {
    std::vector<SkinItemDto*> matching;
    for (SkinItemDto* item : items_) {
        // `anyItem` is 3 and so matches both types, while `cannonSkin`, 1, shares no bit with
        // `otherItem`, 2.
        if (item->type & mask) matching.push_back(item);
    }
    return matching;
}

// Returns the first item with this id, or null; the list keeps its own reference.
SkinItemDto* SkinItemDtoList::find(int id) const {
    const auto found = std::ranges::find_if(items_, [id](const SkinItemDto* item) { return item->id == id; });
    return found == items_.end() ? nullptr : found->get();
}

void SkinItemDtoList::PushBack(SkinItemDto* item) {
    // Duplicates are judged by object, not by id, and null is ignored.
    if (item && std::find(items_.begin(), items_.end(), item) == items_.end()) items_.emplace_back(item);
}

void SkinItemDtoList::RemoveItem(int id) {
    SkinItemDto* item = find(id);
    if (!item) return;
    // Must come before the erase, which may drop the last reference to the item.
    item->RemoveObserver(this);
    std::erase(items_, item);
}

void SkinItemDtoList::Release() {
    for (SkinItemDto* item : items_) item->RemoveObserver(this);
    items_.clear();
}

void SkinItemDtoList::OnDeleteItem(SkinItemDto* item) {
    if (item) RemoveItem(item->id);
}
