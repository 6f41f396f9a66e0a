// Knows the device's language, which picks among language-specific text files. One lives as long as the process.
#pragma once

#include <string>

#include "engine/core/Application.h"

class LanguageUtils {
public:
    static LanguageUtils* getInstance();

    void initLocalLanguageOfDevice();
    void setLocalLanguage(engine::Language language) { language_ = language; }
    engine::Language getLocalLanguage() const { return language_; }
    /// The suffix of the language's files. Everybody but English speakers reads Chinese.
    std::string getLocalLanguageStr() const { return language_ == engine::Language::english ? "en_US" : "zh_CN"; }

private:
    LanguageUtils() { initLocalLanguageOfDevice(); }

    engine::Language language_ = engine::Language::english;
    bool isTraditional_ = false;
};
