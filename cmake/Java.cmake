# Several JDKs may be installed: the compiler, the JNI headers and the JVM all come from the one that owns javac.

find_program(JAVAC javac HINTS /usr/lib/jvm/default-java/bin REQUIRED)
file(REAL_PATH ${JAVAC} jdk)
cmake_path(GET jdk PARENT_PATH jdk)
cmake_path(GET jdk PARENT_PATH REEFRUN_JDK)

add_library(jni INTERFACE)
target_include_directories(jni SYSTEM INTERFACE ${REEFRUN_JDK}/include ${REEFRUN_JDK}/include/linux)
