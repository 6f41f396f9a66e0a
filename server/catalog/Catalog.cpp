/*
 * Parses the JSON that is compiled in and turns it into one Catalog that lives as long as the
 * program. A Node wraps a JSON value, and its conversions let the type of the field being filled
 * decide how the value is read. The read overloads fill one record each, and the vector conversion
 * calls them for arrays, nested ones too. The first call of catalog() does this work, and later
 * calls return the same object.
 */
#include "catalog/Catalog.h"

#include <fmt/format.h>
#include <rapidjson/document.h>

#include <stdexcept>

namespace server {
namespace {

constexpr const char* catalogText =
#include "catalog.json.inc"
    ;

// A JSON value that turns into whatever it initialises. A missing member turns into zero or emptiness.
class Node {
public:
    explicit Node(const rapidjson::Value* value) : value_{value} {}

    // A missing member gives a Node around null, and looking further into that gives null again,
    // so a chain of lookups needs no checks. HasMember needs an object, so no key may be asked of
    // a number or an array.
    Node operator[](const char* key) const {
        return Node{value_ && value_->HasMember(key) ? &(*value_)[key] : nullptr};
    }

    operator int() const { return value_ ? value_->GetInt() : 0; }
    operator std::int64_t() const { return value_ ? value_->GetInt64() : 0; }
    operator double() const { return value_ ? value_->GetDouble() : 0; }
    operator float() const { return value_ ? value_->GetFloat() : 0; }
    operator std::string() const { return value_ ? value_->GetString() : ""; }

    template <class Entry>
    operator std::vector<Entry>() const {
        std::vector<Entry> entries;
        if (!value_) return entries;
        // The overloads of read stand further down. They are found through the Node argument when
        // this template is instantiated, so an Entry type needs one in this namespace.
        for (const auto& element : value_->GetArray()) read(Node{&element}, entries.emplace_back());
        return entries;
    }

    template <class Enum>
    Enum as() const {
        return static_cast<Enum>(operator int());
    }

    // The members "gold", "tickets" and "item" of this object.
    Reward reward() const { return {(*this)["gold"], (*this)["tickets"], (*this)["item"]}; }

private:
    const rapidjson::Value* value_;
};

void read(Node n, int& number) {
    number = n;
}

void read(Node n, Reward& reward) {
    reward = n.reward();
}

// The braces fill the fields by position, so the order here has to be that of the declaration in
// Catalog.h. Two swapped numbers would still compile.
void read(Node n, Room& room) {
    room = {n["id"],           n["type"].as<Room::Type>(),
            n["name"],         n["pic"],
            n["status"],       n["limit"],
            n["vipLevel"],     n["rate"],
            n["cannons"],      n["freezeGold"],
            n["ticketChance"], n["matchSeconds"],
            n["matchPrizes"]};
}

void read(Node n, Species& species) {
    species = {n["id"], n["multiplier"], n["blast"], n["length"], n["width"], n["speed"], n["weight"], n["shoal"]};
}

void read(Node n, Level& level) {
    level = {n["id"], n["exp"], n["gold"]};
}

void read(Node n, VipLevel& level) {
    level = {n["id"], n["yuan"], n["rebatePercent"], n["freeDraws"]};
}

void read(Node n, ItemKind& item) {
    item = {n["id"], n["type"], n["name"], n["intro"], n["picture"], n["days"], n["sellGold"]};
}

void read(Node n, Goods& goods) {
    goods = {n["id"], n["type"].as<Goods::Type>(), n["name"], n["picture"], n["fen"], n["offeredBelow"], n.reward()};
}

void read(Node n, Gift& gift) {
    gift = {n["id"], n["name"], n["picture"], n["yuan"], n["units"], n["dailyStock"]};
}

void read(Node n, OnlineStage& stage) {
    stage = {n["seconds"], n.reward()};
}

void read(Node n, Task& task) {
    task = {n["id"], n["room"], n["icon"], n["fish"], n["count"], n["text"], n.reward()};
}

void read(Node n, Prize& prize) {
    prize = {n["id"], n["weight"], n.reward()};
}

void read(Node n, RedeemCode& code) {
    code = {n["id"], n.reward()};
}

void read(Node n, Letter& letter) {
    letter = {n["title"], n["content"], n.reward()};
}

void read(Node n, Notice& notice) {
    notice = {n["id"], n["headline"], n["text"]};
}

void read(Node n, Regular& regular) {
    regular = {n["id"], n["name"], n["level"], n["vipLevel"], n["gold"], n["skin"]};
}

Catalog readCatalog() {
    rapidjson::Document document;
    if (document.Parse(catalogText).HasParseError()) {
        throw std::logic_error{fmt::format("catalog.json is not JSON at byte {}", document.GetErrorOffset())};
    }
    const Node n{&document};
    return {n["startingGold"], n["payback"],        n["freezeSeconds"], n["drawCost"], n["rooms"],
            n["species"],      n["levels"],         n["vipLevels"],     n["items"],    n["goods"],
            n["gifts"],        n["onlineStages"],   n["loginRewards"],  n["tasks"],    n["prizes"],
            n["codes"],        n["welcomeLetters"], n["welcomeSkin"],   n["notices"],  n["regulars"]};
}

}  // namespace

// Leaves out what is zero and an item that the catalog does not know: 500 gold and 3 tickets give
// 500金币、3奖券, and an empty reward gives an empty text.
std::string Reward::text() const {
    std::vector<std::string> pieces;
    if (gold != 0) pieces.push_back(fmt::format("{}金币", gold));
    if (tickets != 0) pieces.push_back(fmt::format("{}奖券", tickets));
    if (const ItemKind* kind = findById(catalog().items, item)) pieces.push_back(kind->name);
    return fmt::to_string(fmt::join(pieces, "、"));
}

const Catalog& catalog() {
    // Initialised once, even if threads race for the first call. Pointers to its entries stay
    // good, which Hall relies on when it compares rooms by address.
    static const Catalog instance = readCatalog();
    return instance;
}

}  // namespace server
