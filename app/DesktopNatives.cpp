/*
 * Gives the Java class Desktop its native methods, bound by name and signature in
 * registerDesktopNatives. Through them Java logs, keeps files in the engine's writable folder and
 * shows toasts and dialogs. Two calls go back the other way: EngineThread.runNext from a task
 * posted to MainThread, and Desktop.confirmed when a dialog calls its delegate.
 */
#include "DesktopNatives.h"

#include <array>

#include "Utils/bridge/JavaText.h"
#include "common/CommonGlobal.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/io/Files.h"
#include "engine/io/Jni.h"
#include "engine/render/Window.h"
#include "kits/share/Toast.h"
#include "ui/dialogs/CommonDialog.h"

namespace app {
namespace {

using namespace engine;

void writeLog(JNIEnv* env, jclass, jstring line) {
    Log::write(jstringTostring(env, line));
}

void wakeEngineThread(JNIEnv*, jclass) {
    // A JNIEnv belongs to one thread, so the task takes none with it.
    MainThread::get().post([] { JavaMethod{"com/zu/game/reefrun/EngineThread", "runNext", "()V"}.call(); });
}

std::string writableFile(JNIEnv* env, jstring name) {
    return Files::get().writablePath() + jstringTostring(env, name);
}

jstring readFile(JNIEnv* env, jclass, jstring name) {
    // Java gets an empty string when nothing can be read, the same as for an empty file.
    return stoJstring(env, Files::get().read(writableFile(env, name)).value_or(""));
}

jboolean writeFile(JNIEnv* env, jclass, jstring name, jstring text) {
    return Files::get().write(writableFile(env, name), jstringTostring(env, text));
}

jstring webServer(JNIEnv* env, jclass) {
    const CommonGlobal* global = CommonGlobal::getInstance();
    return stoJstring(env, formatted("%s:%d", global->getOtherIp(), global->getOtherPort()));
}

void tellPlayer(JNIEnv* env, jclass, jstring message) {
    constexpr float secondsToReadAnAddress = 8;
    kits::Toast::show(jstringTostring(env, message), secondsToReadAnAddress);
}

/// Hands the player's yes back to the Java part, which asked.
class Confirmation : public CommonDialogDelegate {
public:
    void clickedButtonAtIndex(CommonDialog*, int) override {
        JavaMethod{"com/zu/game/reefrun/Desktop", "confirmed", "()V"}.call();
    }
};

void showQuestion(JNIEnv* env, jclass, jstring question, jboolean mayDecline) {
    // Static, so that the address given to a dialog stays valid after this call returns.
    static Confirmation confirmation;
    std::string text = jstringTostring(env, question);
    if (mayDecline != JNI_FALSE) {
        ui::openModal(CommonDialog::create("", std::move(text), &confirmation));
    } else {
        ui::showAlert(std::move(text), &confirmation);
    }
}

void keepScreenOn(JNIEnv*, jclass, jboolean on) {
    Window::keepScreenOn(on != JNI_FALSE);
}

// The cast hides the function's type, so a signature and its function must change together:
// (Ljava/lang/String;Z)V means a jstring and a jboolean after the env and the class.
template <class Function>
JNINativeMethod native(const char* name, const char* signature, Function* function) {
    return {const_cast<char*>(name), const_cast<char*>(signature), reinterpret_cast<void*>(function)};
}

}  // namespace

bool registerDesktopNatives(JNIEnv* env) {
    const std::array methods{
        native("log", "(Ljava/lang/String;)V", writeLog),
        native("wakeEngineThread", "()V", wakeEngineThread),
        native("readFile", "(Ljava/lang/String;)Ljava/lang/String;", readFile),
        native("writeFile", "(Ljava/lang/String;Ljava/lang/String;)Z", writeFile),
        native("webServer", "()Ljava/lang/String;", webServer),
        native("tellPlayer", "(Ljava/lang/String;)V", tellPlayer),
        native("showQuestion", "(Ljava/lang/String;Z)V", showQuestion),
        native("keepScreenOn", "(Z)V", keepScreenOn),
    };
    if (jclass desktop = env->FindClass("com/zu/game/reefrun/Desktop")) {
        env->RegisterNatives(desktop, methods.data(), methods.size());
    }
    // A missing class, or a method that Desktop does not declare as native, leaves a Java
    // exception pending, so this one check covers both.
    return !Jni::clearException(env);
}

}  // namespace app
