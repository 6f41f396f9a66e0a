#include "interface/Table.h"

#include <charconv>

#include "core/Error.h"

namespace bake {

namespace {

std::string trimmed(std::string_view text) {
    constexpr auto blanks = " \t\r";
    const size_t first = text.find_first_not_of(blanks);
    return first == text.npos ? "" : std::string{text.substr(first, text.find_last_not_of(blanks) + 1 - first)};
}

double parseNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    if (error != std::errc{} || end != text.end()) fail("\"{}\" is not a number", text);
    return value;
}

double evaluate(std::string_view formula, const Row& row) {
    if (formula.empty()) return 0;
    for (const auto operators : {"+-", "*/"}) {
        const size_t at = formula.find_last_of(operators);
        if (at == formula.npos) continue;
        const double left = evaluate(formula.substr(0, at), row);
        const double right = evaluate(formula.substr(at + 1), row);
        switch (formula[at]) {
            case '+': return left + right;
            case '-': return left - right;
            case '*': return left * right;
            default: return left / right;
        }
    }
    const bool isName = std::isalpha(static_cast<unsigned char>(formula.front()));
    return isName ? row.number(std::string{formula}) : parseNumber(formula);
}

}  // namespace

const std::string& Row::text(const std::string& column) const {
    if (!has(column)) fail("the row has no \"{}\"", column);
    return cells.at(column);
}

double Row::number(const std::string& column) const {
    return parseNumber(text(column));
}

std::string Row::fillIn(std::string_view pattern) const {
    std::string filled;
    for (size_t open = pattern.find('{'); open != pattern.npos; open = pattern.find('{')) {
        const size_t close = pattern.find('}', open);
        if (close == pattern.npos) fail("a brace is never closed");
        const std::string formula{pattern.substr(open + 1, close - open - 1)};
        filled += pattern.substr(0, open);
        filled += has(formula) ? text(formula) : fmt::format("{:g}", evaluate(formula, *this));
        pattern.remove_prefix(close + 1);
    }
    return filled.append(pattern);
}

std::vector<Row> parseTable(const std::string& text) {
    std::vector<std::string> headings;
    std::vector<Row> rows;
    int number = 0;
    for (const std::string& line : split(text, "\n")) {
        ++number;
        if (line.empty() || line.starts_with('#')) continue;
        const auto cells = split(line, "|");
        if (headings.empty()) {
            headings = cells;
            continue;
        }
        if (cells.size() > headings.size()) fail("line {}: more cells than headings", number);
        rows.push_back({.line = number});
        for (size_t column = 0; column < cells.size(); ++column)
            if (!cells[column].empty()) rows.back().cells[headings[column]] = cells[column];
    }
    return rows;
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    for (size_t at = text.find(separator); at != text.npos; at = text.find(separator)) {
        pieces.push_back(trimmed(text.substr(0, at)));
        text.remove_prefix(at + separator.size());
    }
    pieces.push_back(trimmed(text));
    return pieces;
}

}  // namespace bake
