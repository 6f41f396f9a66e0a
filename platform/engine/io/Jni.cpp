/*
 * Keeps one JVM pointer for the process and derives from it the environment of whichever thread
 * asks. A JavaMethod opens a local reference frame and looks its method up when built, and closes
 * the frame when destroyed.
 */
#include "engine/io/Jni.h"

#include <atomic>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int referencesPerCall = 32;

std::atomic<JavaVM*> currentVm = nullptr;

}  // namespace

void Jni::setVm(JavaVM* vm) {
    currentVm = vm;
}

JavaVM* Jni::vm() {
    return currentVm;
}

JNIEnv* Jni::env() {
    void* env = nullptr;
    if (JavaVM* running = vm()) running->GetEnv(&env, JNI_VERSION_1_8);
    return static_cast<JNIEnv*>(env);
}

bool Jni::clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

JavaMethod::JavaMethod(const char* classPath, const char* name, const char* signature) : name_(name) {
    if (!env_) return;
    env_->PushLocalFrame(referencesPerCall);
    class_ = env_->FindClass(classPath);
    if (class_) id_ = env_->GetStaticMethodID(class_, name, signature);
    // A failed lookup leaves id_ null and a Java exception pending, which would spoil the next JNI
    // call.
    Jni::clearException(env_);
}

JavaMethod::~JavaMethod() {
    if (env_) env_->PopLocalFrame(nullptr);
}

JavaMethod::ExceptionCheck::~ExceptionCheck() {
    if (Jni::clearException(method.env_)) logLine("the Java method %s threw an exception", method.name_);
}

}  // namespace engine
