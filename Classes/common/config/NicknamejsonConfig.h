// Makes up nicknames from a file of name parts. The registration page makes one for each suggestion.
#pragma once

#include <string>
#include <vector>

class NicknamejsonConfig {
public:
    bool init();

    /// A last name and then a first name, as Chinese names run. An empty list contributes nothing.
    std::string getRandomNickName() const;

private:
    std::vector<std::string> firstNames_;
    std::vector<std::string> lastNames_;
};
