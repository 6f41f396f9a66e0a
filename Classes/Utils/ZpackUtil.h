// The resource pack: one file that can stand in for the assets. It is opened on first use, which never comes while
// the pack is switched off, as it is in this build.
#pragma once

#include <optional>
#include <string>

#include "kits/pack/Pack.h"

class ZpackUtil {
public:
    /// Null when the pack cannot be opened; the next call tries again.
    static ZpackUtil* getInstance();
    static void closeInstance();

    /// While on, the engine looks for every file in the pack first.
    static void setPackSwitch(bool on);

    bool init();
    bool isPackedLoaded() const { return pack_.has_value(); }
    const std::string& getPackName() const { return name_; }

    /// A pack that is not open has nothing, but gets another try for the next time.
    bool hasFile(const std::string& name);
    std::optional<std::string> getFileDataByFileName(const std::string& name) const;

private:
    std::string name_;
    std::optional<kits::Pack> pack_;
};
