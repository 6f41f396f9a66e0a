// Takes the JVM's place behind the real bridge, for tests of what the game hands to pay kits that the desktop does not
// have. Its device code is "DEV", its package name "pkg", and every number 1. A test owns it.
#pragma once

#include <jni.h>
#include <deque>
#include <string>
#include <utility>
#include <vector>

class RecordingJava {
public:
    RecordingJava();
    RecordingJava(const RecordingJava&) = delete;
    RecordingJava& operator=(const RecordingJava&) = delete;
    ~RecordingJava();

    /// The calls without a result since the last time, each as "method(first, second)".
    std::vector<std::string> takeCalls() { return std::exchange(calls_, {}); }

private:
    /// Every Java object is a text: a string's or an array's bytes, or a method's name and signature.
    template <class Handle>
    static Handle object(std::string text);
    static void recordCall(JNIEnv*, jclass, jmethodID method, va_list arguments);
    void provideTexts();

    static inline RecordingJava* current_ = nullptr;

    JNINativeInterface_ envFunctions_{};
    JNIInvokeInterface_ vmFunctions_{};
    JNIEnv env_{&envFunctions_};
    JavaVM vm_{&vmFunctions_};
    std::deque<std::string> objects_;
    std::vector<std::string> calls_;
};
