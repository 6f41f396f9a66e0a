// The native methods of the Java class `Desktop`: what a phone's system would provide to the Java part.
#pragma once

#include <jni.h>

namespace app {

bool registerDesktopNatives(JNIEnv* env);

}  // namespace app
