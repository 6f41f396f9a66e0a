// Which message type each of the server's command ids carries. One lives as long as the process, and never changes.
#pragma once

#include <map>
#include <string>

class CmdTypeMap {
public:
    static const CmdTypeMap* getInstance();

    /// The names are the schema's full names.
    const std::map<int, std::string>& getCmdTypeMap() const { return typeNames_; }

private:
    CmdTypeMap() { setCmdTypeMap(); }
    void setCmdTypeMap();

    std::map<int, std::string> typeNames_;
};
