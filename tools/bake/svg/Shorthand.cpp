/*
 * Rewrites the tree in three passes: variants, then mirror images, then turned copies. Each pass
 * looks for its attribute afresh, so it also finds it in copies made by the passes before, and a
 * data-around of "{n}" has its number by then. An element with both data-mirror and a data-around
 * of 12 is drawn 24 times.
 */
#include "svg/Shorthand.h"

#include <cstdio>
#include <limits>
#include <sstream>
#include <utility>

#include "core/Error.h"
#include "core/Text.h"

namespace bake {

namespace {

using Values = std::map<std::string, std::string>;

// Begins with one empty row, which each list multiplies: 3 levels and 2 seats give 6, the first
// list changing slowest. A list without rows leaves no combination, so the element vanishes.
std::vector<Values> combinations(const std::string& listIds, const Definitions& definitions) {
    std::vector<Values> all(1);
    std::istringstream ids{listIds};
    for (std::string id; ids >> id;) {
        std::vector<Values> longer;
        for (const Values& sofar : all) {
            for (const auto row : definitions.find(id).children("variant")) {
                Values& values = longer.emplace_back(sofar);
                for (const auto attribute : row.attributes()) values[attribute.name()] = attribute.value();
            }
        }
        all = std::move(longer);
    }
    return all;
}

const std::string& valueOf(const std::string& name, const Values& values) {
    const auto found = values.find(name);
    if (found == values.end()) fail("no variant gives \"{}\"", name);
    return found->second;
}

std::string filledIn(std::string_view text, const Values& values) {
    return fillBlanks(text, [&](const std::string& name) { return valueOf(name, values); });
}

bool holds(const std::string& condition, const Values& values) {
    const size_t blank = condition.find(' ');
    int lowest = 0;
    int highest = std::numeric_limits<int>::max();
    // In "level 4..6" this reads from the blank on. With "4.." only one number is found and
    // highest keeps its maximum.
    if (blank == condition.npos || std::sscanf(&condition[blank], "%d..%d", &lowest, &highest) < 1)
        fail("\"{}\" is not a name and a range", condition);
    const int number = std::stoi(valueOf(condition.substr(0, blank), values));
    return lowest <= number && number <= highest;
}

void becomeVariant(pugi::xml_node node, const Values& values) {
    // Tested before any blank is filled, so an element that is dropped may use names that its
    // variant lacks.
    if (const auto condition = node.attribute("data-if"); condition && !holds(condition.value(), values)) {
        node.parent().remove_child(node);
        return;
    }
    node.set_value(filledIn(node.value(), values).c_str());
    for (auto attribute : node.attributes()) attribute = filledIn(attribute.value(), values).c_str();
    // The next sibling is taken first, as the call may remove the child.
    for (auto child = node.first_child(); child;) becomeVariant(std::exchange(child, child.next_sibling()), values);
}

/// Replaces each element that has the attribute by what `copyOut` puts before it. Inner elements go first.
template <class CopyOut>
void expand(pugi::xml_node root, const std::string& attribute, const CopyOut& copyOut) {
    auto elements = root.select_nodes((".//*[@" + attribute + "]").c_str());
    // In reverse document order an element comes after all that it contains, so its copies hold
    // inner ones already expanded, and no handle still to be visited lies in a removed element.
    elements.sort(/*reverse=*/true);
    for (const auto& found : elements) {
        auto element = found.node();
        const std::string value = element.attribute(attribute.c_str()).value();
        element.remove_attribute(attribute.c_str());
        copyOut(element, value);
        element.parent().remove_child(element);
    }
}

// The new transform goes in front and so acts last: with rotate(90) before translate(0 -10), the
// origin moves to (0, -10) and then to (10, 0).
void copyTransformed(pugi::xml_node element, const std::string& transform) {
    setAttribute(element.parent().insert_copy_before(element, element), "transform",
                 transform + element.attribute("transform").value());
}

}  // namespace

void expandShorthand(pugi::xml_node root, const Definitions& shared) {
    // Works on a copy, so the lists stay as they were while the tree changes.
    const Definitions lists = shared.with(root);
    expand(root, "data-each", [&](pugi::xml_node element, const std::string& listIds) {
        for (const Values& values : combinations(listIds, lists))
            becomeVariant(element.parent().insert_copy_before(element, element), values);
    });
    expand(root, "data-mirror", [](pugi::xml_node element, const std::string&) {
        for (const char* side : {"scale(1 1)", "scale(-1 1)"}) copyTransformed(element, side);
    });
    expand(root, "data-around", [](pugi::xml_node element, const std::string& times) {
        // A count of 12 turns the copies by 0, 30 and so on up to 330 degrees; 0 just removes the
        // element.
        const int count = std::stoi(times);
        for (int i = 0; i < count; ++i) copyTransformed(element, fmt::format("rotate({})", 360.0 * i / count));
    });
}

}  // namespace bake
