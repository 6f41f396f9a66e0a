/*
 * Defines three GL functions under the driver's own names, each adding its count to one shared
 * counter before it calls the driver. A GlObjects notes the counter at its start and reports the
 * difference, so several can overlap.
 */
#include "support/GlObjects.h"

#include <GLES2/gl2.h>
#include <dlfcn.h>
#include <atomic>

namespace {

std::atomic<long> madeSoFar{0};

/// The driver's function of that name, which the one below stands in front of.
template <class Function>
Function* driversOwn(const char* name) {
    // RTLD_NEXT looks past the object that holds this code; otherwise the lookup could find the
    // function below, which would call itself without end.
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

GlObjects::GlObjects() : before_(madeSoFar) {}

long GlObjects::made() const {
    return madeSoFar - before_;
}

extern "C" {

GL_APICALL void GL_APIENTRY glGenTextures(GLsizei count, GLuint* names) {
    static auto* const own = driversOwn<void(GLsizei, GLuint*)>("glGenTextures");
    madeSoFar += count;
    own(count, names);
}

GL_APICALL void GL_APIENTRY glGenFramebuffers(GLsizei count, GLuint* names) {
    static auto* const own = driversOwn<void(GLsizei, GLuint*)>("glGenFramebuffers");
    madeSoFar += count;
    own(count, names);
}

GL_APICALL void GL_APIENTRY glGenRenderbuffers(GLsizei count, GLuint* names) {
    static auto* const own = driversOwn<void(GLsizei, GLuint*)>("glGenRenderbuffers");
    madeSoFar += count;
    own(count, names);
}
}
