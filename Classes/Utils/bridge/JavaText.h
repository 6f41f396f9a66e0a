// Texts across the bridge, as real UTF-8. JNI's own string functions speak a dialect that garbles emoji.
#pragma once

#include <jni.h>
#include <string>
#include <string_view>

/// A null Java string is the empty text.
std::string jstringTostring(JNIEnv* env, jstring text);
/// A new local reference.
jstring stoJstring(JNIEnv* env, std::string_view text);

inline jstring str2jstring(JNIEnv* env, std::string_view text) {
    return stoJstring(env, text);
}
