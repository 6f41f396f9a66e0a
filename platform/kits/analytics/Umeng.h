// The local stand-in for the kit that counts app runs, sign-ins and payments. One for the process; main thread only.
#pragma once

#include "kits/analytics/Recorder.h"

namespace kits {

class Umeng : public Recorder {
public:
    static Umeng& get();

    void installMainLoopHook() { record("installMainLoopHook"); }
    void start(std::string_view appKey, std::string_view channel = "") { record("start", appKey, channel); }
    void enterBackground() { record("enterBackground"); }
    void enterForeground() { record("enterForeground"); }
    void end() { record("end"); }

    void signIn(std::string_view account, std::string_view provider) { record("signIn", account, provider); }
    void pay(double cash, int source, std::string_view item, int amount, double price) {
        record("pay", cash, source, item, amount, price);
    }
};

}  // namespace kits
