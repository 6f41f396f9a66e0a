// Changes a text input so that JSON, XML and protobuf's text format mostly still read. It lives for one change.
#pragma once

#include <random>
#include <string>
#include <vector>

class Mutator {
public:
    Mutator(std::string text, unsigned seed) : text_(std::move(text)), random_(seed) {}

    std::string mutated();
    /// With some lines of the other text among its own.
    std::string crossedWith(const std::string& other);

private:
    struct Span {
        std::size_t at = 0;
        std::size_t length = 0;
    };
    using Spans = std::vector<Span>;

    Spans numbers() const;
    /// What stands between quotes, but for JSON's keys.
    Spans texts() const;
    /// Bracketed groups with their brackets, and XML elements with their tags.
    Spans groups() const;
    static Spans linesOf(const std::string& text);

    void changeOnce();
    void changeNumber();
    void changeGroup();
    void changeLine();
    void changeBytes(Span span);

    std::size_t below(std::size_t limit) { return random_() % limit; }
    template <class List>
    auto anyOf(const List& list) {
        return list.empty() ? typename List::value_type{} : list[below(list.size())];
    }
    std::string copyOf(Span span) const { return text_.substr(span.at, span.length); }
    /// Leaves the text alone when the span is the empty one that stands for none.
    void replace(Span span, std::string_view with);

    std::string text_;
    std::mt19937 random_;
};
