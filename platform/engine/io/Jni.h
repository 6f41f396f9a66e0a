// The way into the app's Java part. In a program without a JVM every lookup fails, and its caller skips the call.
#pragma once

#include <jni.h>
#include <type_traits>

namespace engine {

class Jni {
public:
    /// Set by the program that started the JVM; null while there is none.
    static void setVm(JavaVM* vm);
    static JavaVM* vm();
    /// Null on a thread that is not attached to a JVM.
    static JNIEnv* env();

    /// Clears a pending Java exception, without which no further call could be made. True when there was one.
    static bool clearException(JNIEnv* env);
};

/// A static Java method, looked up for one call. Every Java reference made while it lives is released with it.
class JavaMethod {
public:
    JavaMethod(const char* classPath, const char* name, const char* signature);
    JavaMethod(const JavaMethod&) = delete;
    JavaMethod& operator=(const JavaMethod&) = delete;
    ~JavaMethod();

    explicit operator bool() const { return id_ != nullptr; }
    JNIEnv* env() const { return env_; }

    /// `Result` is void, bool, int or jstring. A method that was not found gives zero, and so does one that throws.
    template <class Result = void, class... Args>
    Result call(Args... args) const {
        if (!id_) return Result();
        const ExceptionCheck afterwards{*this};
        if constexpr (std::is_void_v<Result>) {
            env_->CallStaticVoidMethod(class_, id_, args...);
        } else if constexpr (std::is_same_v<Result, bool>) {
            return env_->CallStaticBooleanMethod(class_, id_, args...) != JNI_FALSE;
        } else if constexpr (std::is_same_v<Result, int>) {
            return env_->CallStaticIntMethod(class_, id_, args...);
        } else {
            return static_cast<Result>(env_->CallStaticObjectMethod(class_, id_, args...));
        }
    }

private:
    struct ExceptionCheck {
        const JavaMethod& method;
        ~ExceptionCheck();
    };

    const char* name_;
    JNIEnv* env_ = Jni::env();
    jclass class_ = nullptr;
    jmethodID id_ = nullptr;
};

}  // namespace engine
