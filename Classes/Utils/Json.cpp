/*
 * Builds a tree of values from the parser's events and reads, changes and writes it. Single values
 * keep their text as it was written and are converted only when asked for, so large numbers pass
 * through parse and dump without rounding. Members and elements share one vector in their original
 * order; a member carries its own key, and lookups are linear.
 */
#include "Utils/Json.h"

#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <algorithm>
#include <charconv>
#include <limits>

#include "Utils/Numbers.h"

using rapidjson::SizeType;

/// Grows the tree from the parser's events.
class Json::Builder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Builder> {
public:
    Json root;

    bool Null() { return addSingle(Type::null, "null"); }
    bool Bool(bool value) { return addSingle(Type::boolean, value ? "true" : "false"); }
    bool RawNumber(const char* text, SizeType size, bool) { return addSingle(Type::number, {text, size}); }
    bool String(const char* text, SizeType size, bool) { return addSingle(Type::text, {text, size}); }
    bool StartObject() { return open(Type::object); }
    bool StartArray() { return open(Type::array); }
    bool EndObject(SizeType) { return close(); }
    bool EndArray(SizeType) { return close(); }

    bool Key(const char* text, SizeType size, bool) {
        key_.assign(text, size);
        return true;
    }

private:
    Json& add(Type type) {
        // Without an open container the value is the root; otherwise it joins the innermost one.
        // Only that innermost vector ever grows, and none of its children is open at that moment,
        // so the pointers in open_ survive its reallocation.
        Json& value = open_.empty() ? root : open_.back()->children_.emplace_back();
        value.type_ = type;
        // Hands over the pending key and leaves key_ empty, so that array elements get none.
        value.key_.swap(key_);
        return value;
    }

    bool addSingle(Type type, std::string_view text) {
        add(type).text_ = text;
        return true;
    }

    bool open(Type type) {
        open_.push_back(&add(type));
        // Returning false makes the parser stop with an error: a 65th level of nesting fails the
        // whole parse.
        return open_.size() <= maxDepth;
    }

    bool close() {
        open_.pop_back();
        return true;
    }

    std::vector<Json*> open_;
    std::string key_;
};

std::optional<Json> Json::parse(std::string_view text) {
    // The stream reads up to a zero byte, which a string_view need not have, hence the copy.
    const std::string terminated{text};
    rapidjson::StringStream stream{terminated.c_str()};
    Builder builder;
    if (!rapidjson::Reader{}.Parse<rapidjson::kParseNumbersAsStringsFlag>(stream, builder)) return std::nullopt;
    return std::move(builder.root);
}

template <class Writer>
void Json::write(Writer& writer) const {
    if (isObject()) {
        writer.StartObject();
        for (const Json& member : children_) {
            writer.Key(member.key_.data(), static_cast<SizeType>(member.key_.size()));
            member.write(writer);
        }
        writer.EndObject();
    } else if (isArray()) {
        writer.StartArray();
        for (const Json& element : children_) element.write(writer);
        writer.EndArray();
    } else if (type_ == Type::text) {
        writer.String(text_.data(), static_cast<SizeType>(text_.size()));
    } else {
        // Null, booleans and numbers are left here, and their text is already valid JSON.
        writer.RawValue(text_.data(), text_.size(), rapidjson::kNumberType);
    }
}

std::string Json::dump() const {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer{buffer};
    write(writer);
    return {buffer.GetString(), buffer.GetSize()};
}

const Json* Json::find(std::string_view key) const {
    if (!isObject()) return nullptr;
    // Finds the first of duplicate keys: {"a":1,"a":2} reads as 1. A set replaces that first one
    // too, whereas remove erases both.
    const auto member = std::ranges::find(children_, key, &Json::key_);
    return member == children_.end() ? nullptr : &*member;
}

const Json& Json::operator[](std::string_view key) const {
    // One shared null stands in for every absent member, so lookups can be chained through keys
    // that do not exist.
    static const Json null;
    const Json* member = find(key);
    return member ? *member : null;
}

const std::vector<Json>& Json::elements() const {
    static const std::vector<Json> none;
    return isArray() ? children_ : none;
}

int Json::asInt() const {
    return clampedToInt(asInt64());
}

std::optional<std::int64_t> Json::wholeNumber() const {
    if (type_ != Type::number && type_ != Type::text) return std::nullopt;
    const char* end = text_.data() + text_.size();
    std::int64_t number = 0;
    const auto [stop, error] = std::from_chars(text_.data(), end, number);
    // The number must use up the whole text: "12" gives 12, while "12.5", "12 " and "+12" give
    // nothing.
    if (error != std::errc{} || stop != end) return std::nullopt;
    return number;
}

std::int64_t Json::asInt64() const {
    if (type_ == Type::text) return wholeNumber().value_or(0);
    if (type_ != Type::number) return 0;
    // Without an exponent the digits are read directly, which cuts 12.9 to 12 and keeps values
    // above 2^53 exact, as a double would not.
    if (text_.find_first_of("eE") == std::string::npos) return leadingInt64(text_);

    using Limits = std::numeric_limits<std::int64_t>;
    const double value = asDouble();
    // The largest int64 becomes 2^63 as a double, one too many for the type, so equality has to be
    // caught before the cast. The smallest, -2^63, is exact.
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<std::int64_t>(std::max(value, static_cast<double>(Limits::min())));
}

double Json::asDouble() const {
    double value = 0;
    if (type_ == Type::number) std::from_chars(text_.data(), text_.data() + text_.size(), value);
    return value;
}

const std::string& Json::asText() const {
    static const std::string empty;
    return type_ == Type::text ? text_ : empty;
}

void Json::set(std::string_view key, Json value) {
    if (!isObject()) return;
    // The assignment below replaces the whole slot, key included, so the new value needs its key
    // first. A replaced member keeps its place in the order.
    value.key_ = key;
    const auto member = std::ranges::find(children_, key, &Json::key_);
    (member == children_.end() ? children_.emplace_back() : *member) = std::move(value);
}

void Json::remove(std::string_view key) {
    if (isObject()) std::erase_if(children_, [key](const Json& member) { return member.key_ == key; });
}

void Json::setElements(std::vector<Json> elements) {
    // Any earlier kind of value becomes an array, but key_ stays, so a member remains under its
    // name.
    type_ = Type::array;
    children_ = std::move(elements);
}
