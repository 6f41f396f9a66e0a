#include "Utils/LanguageUtils.h"

#include "engine/core/Log.h"

LanguageUtils* LanguageUtils::getInstance() {
    static LanguageUtils instance;
    return &instance;
}

void LanguageUtils::initLocalLanguageOfDevice() {
    isTraditional_ = false;
    language_ = engine::Application::language();
    if (language_ != engine::Language::chinese) return;

    engine::logLine("-----------------LanguageUtils::initLocalLanguageOfDevice---isTraditional---- %d", isTraditional_);
}
