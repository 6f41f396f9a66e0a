// The items in the player's bag. The global state's list holds them, and so does whatever shows one.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "http/records/BaseHttpObject.h"
#include "ui/Observer.h"

/// Also the answer to selling or using an item, which then carries only the `id`.
struct SkinItemDto : BaseHttpObject, CSubjectBase, engine::Ref {
    /// A mask.
    enum ItemType { cannonSkin = 1, otherItem = 2, anyItem = cannonSkin | otherItem };
    /// The server's number for cannon skins.
    static constexpr int serverSkinType = 5;

    static SkinItemDto* create() { return engine::make<SkinItemDto>(); }

    void setJsonValue(const Json& json);
    /// Tells the observers that the item is gone from the bag.
    void DeleteSelf();

    int id = 0;
    std::string name;
    std::string intro;
    /// The picture, without ".png".
    std::string res;
    /// When it expires, in seconds.
    int pastTime = 0;
    bool inUse = false;
    int sellGold = 0;
    ItemType type = otherItem;
};

class ISkinItemObserver : public virtual CObserverBase {
public:
    virtual void OnDeleteItem(SkinItemDto* item) = 0;
};

class SkinItemDtoList : public ISkinItemObserver {
public:
    /// Replaces the items by those of an array, and observes them. Any other value changes nothing.
    void setJsonValue(const Json& json);

    const std::vector<engine::Retained<SkinItemDto>>& items() const { return items_; }
    std::vector<SkinItemDto*> getSkinItemDtoListByType(SkinItemDto::ItemType mask) const;
    SkinItemDto* find(int id) const;

    void PushBack(SkinItemDto* item);
    void RemoveItem(int id);
    /// Lets go of every item.
    void Release();

    void OnDeleteItem(SkinItemDto* item) override;

private:
    std::vector<engine::Retained<SkinItemDto>> items_;
};
