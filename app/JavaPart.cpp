#include "JavaPart.h"

#include <dlfcn.h>
#include <clocale>
#include <vector>

#include "DesktopNatives.h"
#include "Installation.h"
#include "Utils/bridge/JavaText.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/io/Jni.h"

namespace app {
namespace {

using namespace engine;

std::vector<std::string> jvmFlags(const JavaOptions& options) {
    std::vector<std::string> flags{
        "-Djava.class.path=" + javaClasses().string(),
        "-Dreefrun.opener=" + options.opener,
        // SIGINT and SIGTERM stay the program's own.
        "-Xrs",
        // The JVM would otherwise fence the engine's thread in at a megabyte of stack.
        "-Xss8m",
        // Small and quick to start.
        "-Xmx32m",
        "-XX:+UseSerialGC",
        "-XX:TieredStopAtLevel=1",
        "-XX:-UsePerfData",
    };
    if (options.checkJni) flags.emplace_back("-Xcheck:jni");
    return flags;
}

JavaVM* startJvm(std::vector<std::string> flags) {
    void* library = dlopen(REEFRUN_JVM, RTLD_NOW | RTLD_GLOBAL);
    if (!library) throw StartupError{formatted("Java cannot be loaded (%s).", dlerror())};
    auto* create = reinterpret_cast<decltype(&JNI_CreateJavaVM)>(dlsym(library, "JNI_CreateJavaVM"));

    std::vector<JavaVMOption> options;
    options.reserve(flags.size());
    for (std::string& flag : flags) options.push_back({flag.data(), nullptr});
    JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
    JavaVM* vm = nullptr;
    void* env = nullptr;
    if (!create || create(&vm, &env, &arguments) != JNI_OK) throw StartupError{"Java does not start."};

    // The JVM has adopted the user's locale, but the game's tables write their numbers with a point everywhere.
    std::setlocale(LC_NUMERIC, "C");
    return vm;
}

bool loadGameLibrary() {
    const JavaMethod load{activityClass, "loadLibrary", "(Ljava/lang/String;)Z"};
    return load && load.call<bool>(stoJstring(load.env(), gameLibrary().string()));
}

}  // namespace

JavaPart::JavaPart(const JavaOptions& options) {
    Jni::setVm(startJvm(jvmFlags(options)));
    if (!registerDesktopNatives(Jni::env()) || !loadGameLibrary()) {
        throw StartupError{formatted("The Java part in %s cannot be loaded.", javaClasses().string())};
    }
}

JavaPart::~JavaPart() {
    JavaVM* vm = Jni::vm();
    Jni::setVm(nullptr);
    vm->DestroyJavaVM();
}

}  // namespace app

// Read only in a build with AddressSanitizer.
// The JVM provokes segmentation faults on purpose and frees little when it ends, and the leak checker crashes on its
// own guess at where the JVM's thread-local data lies. Nothing of the game needs a gigabyte at once, so a request for
// more is a fault to be shown, not memory to be found.
extern "C" const char* __asan_default_options() {
    return "handle_segv=0:intercept_tls_get_addr=0:print_suppressions=0:max_allocation_size_mb=1024";
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libjvm.so\nleak:libjava.so\nleak:libjimage.so";
}
