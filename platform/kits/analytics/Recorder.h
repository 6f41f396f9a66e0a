// What the analytics kits have in place of a service: a memory of their latest calls. Nothing leaves the machine.
#pragma once

#include <fmt/format.h>
#include <deque>
#include <string>
#include <string_view>

namespace kits {

class Recorder {
public:
    static constexpr std::size_t maxCalls = 256;

    /// Oldest first, each as its name and arguments: "signIn(42, QiHu)".
    const std::deque<std::string>& calls() const { return calls_; }

protected:
    template <class... Args>
    void record(std::string_view name, const Args&... args) {
        keep(name, {fmt::format("{}", args)...});
    }

private:
    void keep(std::string_view name, std::initializer_list<std::string> args);

    std::deque<std::string> calls_;
};

}  // namespace kits
