// The log: free-form lines from any thread, to a size-bounded file and, when asked, the terminal.
#pragma once

#include <filesystem>
#include <functional>

#include "engine/core/Format.h"

namespace engine {

class Log {
public:
    /// A full file becomes "<file>.1", so the two together never hold more than twice this.
    static constexpr std::size_t maxFileBytes = 1 << 20;

    static void open(const std::filesystem::path& file, bool alsoToTerminal);
    static void close();
    static void write(std::string_view line);

    /// Hears every line, on the thread that wrote it. It must not log.
    static void setListener(std::function<void(std::string_view)> listener);
};

template <class... Args>
void logLine(std::string_view format, const Args&... args) {
    Log::write(formatted(format, args...));
}

}  // namespace engine
