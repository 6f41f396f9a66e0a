// A table of interface sources: a heading row, then one row per thing, with "|" between the cells. Blank lines and
// lines that start with "#" are skipped.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace bake {

struct Row {
    int line = 0;
    /// By their column's heading. Empty cells are left out.
    std::map<std::string, std::string> cells;

    bool has(const std::string& column) const { return cells.contains(column); }
    const std::string& text(const std::string& column) const;
    double number(const std::string& column) const;

    /// Replaces each {...} in a pattern: a column's name by its cell, a sum of products such as {h/2-3} by its value.
    std::string fillIn(std::string_view pattern) const;
};

std::vector<Row> parseTable(const std::string& text);

}  // namespace bake
