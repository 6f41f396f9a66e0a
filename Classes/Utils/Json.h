// One JSON value with all that is inside it. Asking for what is not there, or for another type, gives zero or
// nothing, never an error.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Json {
public:
    /// Deeper nesting counts as malformed, so that no text can exhaust the stack.
    static constexpr std::size_t maxDepth = 64;

    /// Null.
    Json() = default;
    explicit Json(std::int64_t number) : type_(Type::number), text_(std::to_string(number)) {}
    explicit Json(std::string text) : type_(Type::text), text_(std::move(text)) {}

    /// Nothing when the text, up to its first zero byte, is not JSON.
    static std::optional<Json> parse(std::string_view text);
    /// Without white space.
    std::string dump() const;

    bool isNull() const { return type_ == Type::null; }
    bool isNumber() const { return type_ == Type::number; }
    bool isTrue() const { return type_ == Type::boolean && text_ == "true"; }
    bool isText() const { return type_ == Type::text; }
    bool isObject() const { return type_ == Type::object; }
    bool isArray() const { return type_ == Type::array; }

    bool has(std::string_view key) const { return find(key) != nullptr; }
    const Json& operator[](std::string_view key) const;
    const std::vector<Json>& elements() const;

    /// A number in digits, with a sign at most, or a text that holds nothing but such a number, as servers send them
    /// at times. Nothing for any other value, such as a fraction, and for one beyond the type's range.
    std::optional<std::int64_t> wholeNumber() const;
    /// A fraction is cut off, and what does not fit becomes the nearest value that does. A text counts when it holds
    /// a `wholeNumber`.
    int asInt() const;
    std::int64_t asInt64() const;
    double asDouble() const;
    const std::string& asText() const;

    /// Copies a member into a number, a text, a record with a `setJsonValue` or a list of any of these. An absent
    /// key leaves the field as it was.
    template <class T>
    void read(std::string_view key, T& field) const {
        if (const Json* member = find(key)) member->readInto(field);
    }

    void readInto(int& field) const { field = asInt(); }
    void readInto(std::int64_t& field) const { field = asInt64(); }
    void readInto(float& field) const { field = static_cast<float>(asDouble()); }
    void readInto(double& field) const { field = asDouble(); }
    void readInto(std::string& field) const { field = asText(); }

    template <class Record>
    void readInto(Record& record) const {
        record.setJsonValue(*this);
    }

    template <class T>
    void readInto(std::vector<T>& list) const {
        list.clear();
        for (const Json& element : elements()) element.readInto(list.emplace_back());
    }

    /// Adds or replaces a member of an object; any other value stays as it is.
    void set(std::string_view key, Json value);
    void remove(std::string_view key);
    void setElements(std::vector<Json> elements);

    /// Calls `change(key, value)` for the members of every object in here, at any depth.
    template <class Change>
    void changeMembers(Change change) {
        for (Json& child : children_) {
            if (isObject()) {
                std::string key = std::move(child.key_);
                change(key, child);
                child.key_ = std::move(key);
            }
            child.changeMembers(change);
        }
    }

private:
    enum class Type { null, boolean, number, text, array, object };
    class Builder;

    const Json* find(std::string_view key) const;
    template <class Writer>
    void write(Writer& writer) const;

    Type type_ = Type::null;
    /// Under which this value stands in its object.
    std::string key_;
    /// A text's content, or any other single value as it was written.
    std::string text_ = "null";
    std::vector<Json> children_;
};
