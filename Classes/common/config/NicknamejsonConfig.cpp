/*
 * Gathers first and last names from a JSON file into two lists and joins a random pick from each.
 * A list whose "NamePostion" is neither of the two known words is ignored.
 */
#include "common/config/NicknamejsonConfig.h"

#include <cstdlib>

#include "common/config/ConfigFiles.h"

namespace {

void appendTexts(std::vector<std::string>& names, const Json& array) {
    for (const Json& name : array.elements()) {
        if (name.isText()) names.push_back(name.asText());
    }
}

std::string anyOf(const std::vector<std::string>& names) {
    // lrand48() is never negative, so the remainder is a valid index: 13 with 5 names picks number
    // 3. The empty check also prevents a division by zero.
    return names.empty() ? "" : names[static_cast<std::size_t>(lrand48()) % names.size()];
}

}  // namespace

bool NicknamejsonConfig::init() {
    const auto lists = loadJsonByFileName("configs/randomname.txt");
    if (!lists) return false;

    for (const Json& list : lists->elements()) {
        const std::string& position = list["NamePostion"].asText();
        if (position == "FirstName") appendTexts(firstNames_, list["Array"]);
        if (position == "LastName") appendTexts(lastNames_, list["Array"]);
    }
    return true;
}

std::string NicknamejsonConfig::getRandomNickName() const {
    // Drawn in a statement of its own, because the operands of + may be evaluated in either order
    // and that would decide which list gets which random number.
    const std::string firstName = anyOf(firstNames_);
    return anyOf(lastNames_) + firstName;
}
