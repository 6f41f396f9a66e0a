/*
 * Calls the Java activity's onStart and onStop, and forwards the engine's focus changes to it.
 */
#include "Activity.h"

#include "JavaPart.h"
#include "engine/core/Engine.h"
#include "engine/io/Jni.h"

namespace app {

using engine::JavaMethod;

Activity::Activity()
    : focusListener_(engine::Engine::get().onFocusChanged.connect([](bool hasFocus) {
          JavaMethod{activityClass, "onWindowFocusChanged", "(Z)V"}.call(hasFocus);
      })) {
    JavaMethod{activityClass, "onStart", "()V"}.call();
}

Activity::~Activity() {
    JavaMethod{activityClass, "onStop", "()V"}.call();
    // A sigc::connection does not disconnect itself when it is destroyed.
    focusListener_.disconnect();
}

}  // namespace app
