#include "Utils/bridge/JavaText.h"

#include "engine/io/Jni.h"

namespace {

constexpr int referencesPerText = 4;
constexpr const char* charset = "utf-8";

}  // namespace

std::string jstringTostring(JNIEnv* env, jstring text) {
    if (!text) return {};

    env->PushLocalFrame(referencesPerText);
    jmethodID getBytes = env->GetMethodID(env->GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    auto* bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, env->NewStringUTF(charset)));

    std::string result;
    if (!engine::Jni::clearException(env)) {
        const jsize length = env->GetArrayLength(bytes);
        result.resize(length);
        env->GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(result.data()));
    }
    env->PopLocalFrame(nullptr);
    return result;
}

jstring stoJstring(JNIEnv* env, std::string_view text) {
    env->PushLocalFrame(referencesPerText);
    jobject result = nullptr;
    const auto length = static_cast<jsize>(text.size());
    if (jbyteArray bytes = env->NewByteArray(length)) {
        env->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
        jclass type = env->FindClass("java/lang/String");
        jmethodID constructor = env->GetMethodID(type, "<init>", "([BLjava/lang/String;)V");
        result = env->NewObject(type, constructor, bytes, env->NewStringUTF(charset));
    }
    engine::Jni::clearException(env);
    return static_cast<jstring>(env->PopLocalFrame(result));
}
