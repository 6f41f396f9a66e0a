/*
 * Makes new fuzzing inputs by changing the numbers, quoted texts, bracketed groups and lines of an
 * old one, with some changes to raw bytes. A call to mutated makes one to three changes, picked by
 * changeOnce, while crossedWith inserts lines of a second input. The finders return spans, which
 * are offsets and lengths into text_, and replace writes to it. Spans go stale with that write, so
 * every change looks for its own anew.
 */
#include "fuzz/program/Mutator.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

extern "C" std::size_t LLVMFuzzerMutate(char* data, std::size_t size, std::size_t maxSize);

namespace {

using Words = std::vector<std::string_view>;

// clang-format off
const Words edgeNumbers{
    "0", "1", "-1", "2", "3", "4", "7", "100", "1000", "1024", "4096", "65536", "1000000", "-1000000", "2147483647",
    "-2147483648", "2147483648", "9223372036854775807", "-9223372036854775808", "0.001", "1e-40", "1e10", "1e19",
    "3e38", "-3e38", "1e300", "nan", "inf", "-inf"};
const Words edgeTexts{
    "", " ", ",", ",,,", "1,2,3,4", "-1", "=", "1=a,2=b", "%s%n%d", "%", "../..", "\\n", "\\n|\\n", "\\u0000", "鱼🐟", "。",
    "\xE9\xB1", "\xFF\xFE", "<", "<color=", "<color=ff0000ff>", "</color>", "#", "#ffff00", "F1,nan,1e38", "9:00-24:61"};
const Words otherValues{"null", "true", "0", "\"\"", "\"1\"", "[]", "{}", "[[]]", "[{}]", "[1,\"a\",null]"};
const Words steps{"wait 0.1", "wait 1", "wait 7", "wait 31", "poke 0", "poke 1", "poke 2", "poke 3", "poke 5", "poke 8",
                  "touch 500 300", "drag -300 0", "drag 0 300", "back"};
// clang-format on

std::string repeated(const std::string& text, std::size_t times) {
    std::string all;
    while (times-- > 0) all += text;
    return all;
}

}  // namespace

std::string Mutator::mutated() {
    for (std::size_t changes = 1 + below(3); changes > 0; --changes) changeOnce();
    return text_;
}

std::string Mutator::crossedWith(const std::string& other) {
    const Spans lines = linesOf(other);
    const Span first = anyOf(lines);
    const Span last = anyOf(lines);
    // The inserted part runs from the start of the first line to whichever line ends later. If the
    // last was drawn from before the first, just the first is taken, so the length cannot be
    // negative.
    const std::size_t end = std::max(first.at + first.length, last.at + last.length);
    return text_.insert(anyOf(linesOf(text_)).at, other, first.at, end - first.at);
}

void Mutator::changeOnce() {
    const Span text = anyOf(texts());
    // Of sixteen equal chances, seven go to numbers through the default and two to lines.
    switch (below(16)) {
        case 0: return replace(text, anyOf(edgeTexts));
        case 1: return replace(text, repeated(copyOf(text), 1 + below(40)));
        case 2: return changeBytes(text);
        // A span of no length makes this an insertion. The extra 1 lets it fall at the very end.
        case 3: return replace({below(text_.size() + 1), 0}, anyOf(edgeTexts));
        case 4: return changeBytes({0, text_.size()});
        case 5: return replace(anyOf(below(2) == 0 ? numbers() : groups()), anyOf(otherValues));
        case 6: return changeGroup();
        case 7:
        case 8: return changeLine();
        default: return changeNumber();
    }
}

void Mutator::changeNumber() {
    const Spans all = numbers();
    const Span number = anyOf(all);
    // Unsigned arithmetic wraps around, where a signed sum would overflow: a number at the top of
    // the range plus 4 becomes a negative one.
    const auto value = static_cast<std::uint64_t>(std::strtoll(copyOf(number).c_str(), nullptr, 10));
    switch (below(4)) {
        case 0: return replace(number, copyOf(anyOf(all)));
        case 1: return replace(number, std::to_string(static_cast<std::int64_t>(value + below(9) - 4)));
        default: return replace(number, anyOf(edgeNumbers));
    }
}

void Mutator::changeGroup() {
    const Spans all = groups();
    const Span group = anyOf(all);
    const std::string once = copyOf(group);
    // Copies of a JSON group need commas between them, while copies of a tag follow each other
    // directly. The last copy is added without a comma, so {} repeated twice gives {},{},{}.
    const std::string joint = once.starts_with('<') ? "" : ",";
    replace(group, below(2) == 0 ? copyOf(anyOf(all)) : repeated(once + joint, 1 + below(12)) + once);
}

void Mutator::changeLine() {
    const Spans lines = linesOf(text_);
    const Span line = anyOf(lines);
    switch (below(3)) {
        case 0: return replace(line, "");
        // A line's span includes its line break, so the copy pushes the old line down unchanged.
        case 1: return replace({line.at, 0}, copyOf(anyOf(lines)));
        default: return replace({line.at + line.length, 0}, std::string{anyOf(steps)} + "\n");
    }
}

/// libFuzzer's own changes, which know the words that the game has compared the input with.
void Mutator::changeBytes(Span span) {
    constexpr std::size_t growth = 32;
    std::string bytes = copyOf(span).append(growth, ' ');
    // The spaces are only room to grow. The real length is passed beside the full size, and the
    // result is cut to the length that comes back, so a span grows by at most 32 bytes.
    bytes.resize(LLVMFuzzerMutate(bytes.data(), span.length, bytes.size()));
    replace(span, bytes);
}

void Mutator::replace(Span span, std::string_view with) {
    // An empty span at offset 0 leaves a text that is not empty as it is.
    if (span.at + span.length > 0 || text_.empty()) text_.replace(span.at, span.length, with);
}

Mutator::Spans Mutator::numbers() const {
    constexpr const char* starts = "-0123456789";
    Spans found;
    for (std::size_t at = text_.find_first_of(starts); at < text_.size();) {
        // A minus sign is accepted only at the start, so 1e-40 is found as two numbers, 1e and
        // -40.
        const std::size_t end = std::min(text_.find_first_not_of("0123456789.e", at + 1), text_.size());
        found.push_back({at, end - at});
        at = text_.find_first_of(starts, end);
    }
    return found;
}

Mutator::Spans Mutator::texts() const {
    Spans found;
    for (std::size_t open = text_.find('"'); open != std::string::npos;) {
        const std::size_t close = text_.find_first_of("\"\n", open + 1);
        if (close == std::string::npos) break;
        // A text before a colon is a key and is left out, so {"a":"b"} yields just b. A quote at
        // the very end is no problem, as a string may be read at its size and gives a null
        // character there.
        if (text_[close + 1] != ':') found.push_back({open + 1, close - open - 1});
        open = text_.find('"', close + 1);
    }
    return found;
}

// Openers wait on a stack, and a closer of whatever kind ends the innermost one. Inner groups are
// thus found before outer ones: [{}] gives {} at offset 1, then the whole at 0.
Mutator::Spans Mutator::groups() const {
    Spans found;
    std::vector<std::size_t> open;
    for (std::size_t at = 0; at < text_.size(); ++at) {
        const char byte = text_[at];
        const bool isEndTag = byte == '<' && text_[at + 1] == '/';
        if (byte == '{' || byte == '[' || (byte == '<' && !isEndTag)) open.push_back(at);
        if (open.empty() || (byte != '}' && byte != ']' && !isEndTag && text_.compare(at, 2, "/>") != 0)) continue;

        // The group of a tag must include its closing tag up to the >. If that is missing, it runs
        // to the end of the text.
        if (byte == '<' || byte == '/') at = std::min(text_.find('>', at), text_.size() - 1);
        found.push_back({open.back(), at + 1 - open.back()});
        open.pop_back();
    }
    return found;
}

Mutator::Spans Mutator::linesOf(const std::string& text) {
    Spans found;
    for (std::size_t at = 0; at < text.size(); at += found.back().length) {
        // The line break belongs to its line, and a last line without one ends with the text:
        // "ab\nc" gives lengths 3 and 1.
        found.push_back({at, std::min(text.find('\n', at), text.size() - 1) + 1 - at});
    }
    return found;
}
