// The local stand-in for the kit that follows a player's progress. One for the process; main thread only.
#pragma once

#include "kits/analytics/Recorder.h"

namespace kits {

class TalkingData : public Recorder {
public:
    /// The signed-in player. The kit owns it.
    class Account {
    public:
        void setLevel(int level) { get().record("setLevel", id_, level); }

    private:
        friend TalkingData;
        std::string id_;
    };

    static TalkingData& get();

    /// Null where the program runs without Java.
    void setJavaVm(const void* vm) { record("setJavaVm", vm != nullptr); }
    Account* setAccount(std::string_view id);

    void beginMission(std::string_view name) { record("beginMission", name); }
    void completeMission(std::string_view name) { record("completeMission", name); }
    void reward(double currency, std::string_view reason) { record("reward", currency, reason); }
    void purchaseItem(std::string_view item, int count, double price) { record("purchaseItem", item, count, price); }
    void useItem(std::string_view item, int count) { record("useItem", item, count); }

private:
    Account account_;
};

}  // namespace kits
