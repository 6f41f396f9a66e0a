// An XML file of numbered items, each of which is a JSON text. Whoever reads such a file makes one.
#pragma once

#include <map>
#include <string>
#include <string_view>

class XmlJsonConfig {
public:
    bool init(std::string_view file);

    const std::map<int, std::string>& items() const { return items_; }

private:
    std::map<int, std::string> items_;
};
