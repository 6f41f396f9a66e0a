/*
 * Reads tables into rows and fills a row's cells into patterns. parseTable keys the cells by
 * heading; Row::fillIn replaces the blanks and turns to evaluate when a blank is not itself a
 * column. evaluate looks names up through Row::number, so a formula can use only cells that hold
 * plain numbers.
 */
#include "interface/Table.h"

#include <charconv>

#include "core/Error.h"
#include "core/Text.h"

namespace bake {

namespace {

// The whole text has to be a number: "12px" stops early and is refused.
double parseNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    if (error != std::errc{} || end != text.end()) fail("\"{}\" is not a number", text);
    return value;
}

double evaluate(std::string_view formula, const Row& row) {
    // Lets a formula start with a sign: -5 is taken as 0 - 5.
    if (formula.empty()) return 0;
    // Sums are split before products, so products bind tighter, and at the last operator, so the
    // rest groups from the left: 10-4-3 is (10-4)-3 = 3. With h at 40, h/2-3 is 20 - 3 = 17.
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
    return fillBlanks(pattern, [this](const std::string& blank) {
        return has(blank) ? text(blank) : fmt::format("{:g}", evaluate(blank, *this));
    });
}

std::vector<Row> parseTable(const std::string& text) {
    std::vector<std::string> headings;
    std::vector<Row> rows;
    int number = 0;
    for (const std::string& line : split(text, "\n")) {
        // Skipped lines count too, so that the number matches the file.
        ++number;
        if (line.empty() || line.starts_with('#')) continue;
        const auto cells = split(line, "|");
        if (headings.empty()) {
            headings = cells;
            continue;
        }
        if (cells.size() > headings.size()) fail("line {}: more cells than headings", number);
        rows.push_back({.line = number});
        // A row may end early: cells missing at its end are absent, just like empty ones.
        for (size_t column = 0; column < cells.size(); ++column)
            if (!cells[column].empty()) rows.back().cells[headings[column]] = cells[column];
    }
    return rows;
}

}  // namespace bake
