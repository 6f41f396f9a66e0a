// How the bake reports a bad source: code throws the reason, and whoever knows the source puts its name in front.
#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>

namespace bake {

template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> reason, Args&&... args) {
    throw std::runtime_error{fmt::format(reason, std::forward<Args>(args)...)};
}

/// Does the work, and turns what it throws into "source: reason".
template <class Work>
auto blaming(const std::string& source, Work&& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        fail("{}: {}", source, error.what());
    }
}

}  // namespace bake
