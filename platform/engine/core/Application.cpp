/*
 * Picks the language from the first of LC_ALL, LC_MESSAGES and LANG that is set and not empty, and
 * falls back to English when none is.
 */
#include "engine/core/Application.h"

#include <cstdlib>
#include <string_view>

namespace engine {

Language Application::language() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string_view locale{value};
        if (locale.starts_with("zh")) return Language::chinese;
        // The prefix also takes in values such as "C.UTF-8".
        const bool isEnglish = locale.starts_with("en") || locale.starts_with("C") || locale == "POSIX";
        return isEnglish ? Language::english : Language::other;
    }
    return Language::english;
}

}  // namespace engine
