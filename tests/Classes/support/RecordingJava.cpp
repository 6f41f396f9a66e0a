#include "Classes/support/RecordingJava.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/io/Jni.h"

namespace {

std::string& textOf(void* handle) {
    return *static_cast<std::string*>(handle);
}

}  // namespace

template <class Handle>
Handle RecordingJava::object(std::string text) {
    // A deque does not move its elements when it grows at the end, so earlier handles stay valid
    // until the recorder goes.
    return reinterpret_cast<Handle>(&current_->objects_.emplace_back(std::move(text)));
}

RecordingJava::RecordingJava() {
    current_ = this;
    vmFunctions_.GetEnv = [](JavaVM*, void** env, jint) {
        *env = &current_->env_;
        return JNI_OK;
    };

    auto& env = envFunctions_;
    env.PushLocalFrame = [](JNIEnv*, jint) { return JNI_OK; };
    env.PopLocalFrame = [](JNIEnv*, jobject result) { return result; };
    env.ExceptionCheck = [](JNIEnv*) -> jboolean { return JNI_FALSE; };
    env.FindClass = [](JNIEnv*, const char* path) { return object<jclass>(path); };
    // The id's text is name and signature run together, such as "pay(I)V"; `recordCall` splits it
    // at the parenthesis.
    env.GetStaticMethodID = env.GetMethodID = [](JNIEnv*, jclass, const char* name, const char* signature) {
        return object<jmethodID>(std::string{name} + signature);
    };
    env.CallStaticVoidMethodV = recordCall;
    env.CallStaticIntMethodV = [](JNIEnv*, jclass, jmethodID, va_list) { return jint{1}; };
    env.CallStaticObjectMethodV = [](JNIEnv*, jclass, jmethodID method, va_list) {
        return object<jobject>(textOf(method).starts_with("androidGetPackageName") ? "pkg" : "DEV");
    };
    provideTexts();
    engine::Jni::setVm(&vm_);
}

RecordingJava::~RecordingJava() {
    engine::Jni::setVm(nullptr);
}

void RecordingJava::provideTexts() {
    auto& env = envFunctions_;
    env.NewStringUTF = [](JNIEnv*, const char* text) { return object<jstring>(text); };
    env.NewByteArray = [](JNIEnv*, jsize) { return object<jbyteArray>(""); };
    env.SetByteArrayRegion = [](JNIEnv*, jbyteArray array, jsize, jsize size, const jbyte* bytes) {
        textOf(array).assign(bytes, bytes + size);
    };
    // A string made from a byte array is that same array, since both are texts. The way back, in
    // `CallObjectMethodV`, likewise returns the string as its own bytes.
    env.NewObjectV = [](JNIEnv*, jclass, jmethodID, va_list arguments) { return va_arg(arguments, jobject); };

    env.GetObjectClass = [](JNIEnv*, jobject) { return object<jclass>("String"); };
    env.CallObjectMethodV = [](JNIEnv*, jobject string, jmethodID, va_list) { return string; };
    env.GetArrayLength = [](JNIEnv*, jarray array) { return static_cast<jsize>(textOf(array).size()); };
    env.GetByteArrayRegion = [](JNIEnv*, jbyteArray array, jsize, jsize size, jbyte* bytes) {
        std::copy_n(textOf(array).begin(), size, bytes);
    };
}

// Walks the signature to know what to take from the argument list, in order.
// "pay(ILjava/lang/String;)V" called with 5 and "a" is recorded as "pay(5, a)".
void RecordingJava::recordCall(JNIEnv*, jclass, jmethodID method, va_list arguments) {
    const std::string& declaration = textOf(method);
    const auto open = declaration.find('(');
    std::vector<std::string> values;
    for (const char type : declaration.substr(open)) {
        if (type == 'L') values.push_back(textOf(va_arg(arguments, jobject)));
        if (type == 'I') values.push_back(std::to_string(va_arg(arguments, jint)));
    }
    current_->calls_.push_back(fmt::format("{}({})", declaration.substr(0, open), fmt::join(values, ", ")));
}
