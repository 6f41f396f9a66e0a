// The servers' error messages by code, gathered from several files. Whoever wants them owns one.
#pragma once

#include <map>
#include <string>

namespace pugi {
class xml_document;
}

class ErrorMassageConfig {
public:
    /// Stops at the first file that fails, and keeps what those before it gave.
    bool init();
    void loadXmlIntoData(const pugi::xml_document& document);

    const std::map<int, std::string>& messages() const { return messages_; }

private:
    std::map<int, std::string> messages_;
};
