/*
 * Formats printf-style, falling back to the bare format on an error.
 */
#include "engine/core/Format.h"

#include "engine/core/Log.h"

namespace engine {

std::string formattedFrom(std::string_view format, fmt::printf_args args) {
    try {
        return fmt::vsprintf(fmt::string_view{format}, args);
    } catch (const fmt::format_error& error) {
        // This format fits its arguments, so the nested formatting does not fail in turn.
        logLine("bad format \"%s\": %s", format, error.what());
        return std::string{format};
    }
}

}  // namespace engine
