// The bag: cannon skins and keepsakes.
#include "web/Operations.h"

namespace server {
namespace {

constexpr int actionUse = 1;

// Unlike every other operation, these two report success as 1.
Json done() {
    return Json::object({{"ret", 1}});
}

const ItemKind& kindOf(const Item& item) {
    return *findById(catalog().items, item.kind);
}

Item requestedItem(const Call& call) {
    const auto bag = call.store.bagOf(call.account.id);
    const Item* item = findById(bag, call.request.number("item_id"));
    if (!item) throw Refusal{"这件物品已经过期或不在背包里了。", Refusal::ItemGone};
    return *item;
}

}  // namespace

Json listBag(const Call& call) {
    return Json::array(call.store.bagOf(call.account.id), [](const Item& item) {
        const ItemKind& kind = kindOf(item);
        return Json::object({{"id", item.id},
                             {"type", kind.type},
                             {"name", kind.name},
                             {"intro", kind.intro},
                             {"res", kind.picture},
                             {"sellGold", kind.sellGold},
                             {"using", item.inUse},
                             {"pastTime", item.expiresAt / oneSecond}});
    });
}

Json sellItem(const Call& call) {
    const Item item = requestedItem(call);
    call.store.items.erase(item);
    call.account.gold += kindOf(item).sellGold;
    return done();
}

// One item of each type can be in use.
Json useItem(const Call& call) {
    const Item chosen = requestedItem(call);
    const bool use = call.request.number("actionType") == actionUse;
    for (Item item : call.store.bagOf(call.account.id)) {
        if (item.id == chosen.id) {
            item.inUse = use;
        } else if (use && kindOf(item).type == kindOf(chosen).type) {
            item.inUse = false;
        }
        call.store.items.save(item);
    }
    return done();
}

}  // namespace server
