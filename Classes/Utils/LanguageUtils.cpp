/*
 * Asks the platform for the device's language and, for Chinese only, a Java method for the script.
 */
#include "Utils/LanguageUtils.h"

#include "engine/core/Log.h"
#include "engine/io/Jni.h"

LanguageUtils* LanguageUtils::getInstance() {
    static LanguageUtils instance;
    return &instance;
}

void LanguageUtils::initLocalLanguageOfDevice() {
    isTraditional_ = false;
    language_ = engine::Application::language();
    if (language_ != engine::Language::chinese) return;

    const engine::JavaMethod isSimplified{"com/../../class", "isSimplifiedChinese", "()Z"};
    // When isSimplified tests false, the call is skipped and the script counts as simplified.
    isTraditional_ = isSimplified && !isSimplified.call<bool>();
    engine::logLine("-----------------LanguageUtils::initLocalLanguageOfDevice---isTraditional---- %d", isTraditional_);
}
