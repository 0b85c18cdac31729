/*
 * Brings up an OpenGL ES 3 context without a window through a fixed chain: extension check,
 * display, initialisation, API binding, config, context, make current. Each step uses what the
 * earlier ones set up. Create builds the object only after the whole chain has succeeded, so
 * MakeCurrent and the destructor use the stored display and context without testing them. A failed
 * chain returns nullptr and leaves the creation count as it was.
 */
#include "engine/gl/EglOffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdio>
#include <cstring>

#include "engine/gl/Gl.h"

#ifndef EGL_PLATFORM_SURFACELESS_MESA
#define EGL_PLATFORM_SURFACELESS_MESA 0x31DD
#endif

namespace pd {

namespace {

// Matches whole names in a space-separated list: "EGL_EXT_platform" is not found in
// "EGL_EXT_platform_base", because the character after the match is '_'. A null list, which EGL
// returns when it has no client extensions to report, counts as having none.
bool HasExtension(const char* list, const char* name) {
    if (!list) return false;
    const size_t n = std::strlen(name);
    // Stepping over the full name loses nothing: a name has no spaces, so no valid match can begin
    // inside a rejected one.
    for (const char* p = list; (p = std::strstr(p, name)) != nullptr; p += n)
        if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
    return false;
}

// eglGetError also resets the stored error, so this can report a given failure just once.
std::string EglErrorText() {
    char buf[32];
    std::snprintf(buf, sizeof buf, "EGL error 0x%04x", static_cast<unsigned>(eglGetError()));
    return buf;
}

}  // namespace

std::unique_ptr<EglOffscreenContext> EglOffscreenContext::Create(std::string* error) {
    auto fail = [error](const std::string& why) {
        if (error) *error = why;
        return nullptr;
    };
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (!HasExtension(clientExtensions, "EGL_MESA_platform_surfaceless"))
        return fail("no EGL driver with the surfaceless platform (install libegl-mesa0 and libgl1-mesa-dri)");
    // eglGetProcAddress may return a pointer even for a function the driver does not support, so
    // the extension check above has to come first.
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay) return fail("EGL has no eglGetPlatformDisplayEXT");
    EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY) return fail("no surfaceless EGL display: " + EglErrorText());
    EGLint major = 0, minor = 0;
    if (!eglInitialize(display, &major, &minor)) return fail("eglInitialize failed: " + EglErrorText());
    // The bound API is per-thread state that eglCreateContext reads, so it must be set before the
    // context is made.
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        eglTerminate(display);
        return fail("EGL cannot bind OpenGL ES");
    }
    // EGL_SURFACE_TYPE defaults to window support, which a surfaceless display does not offer, so
    // pbuffer is asked for even though no pbuffer is created. The sizes are minimums.
    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE,
                                       EGL_OPENGL_ES3_BIT,
                                       EGL_SURFACE_TYPE,
                                       EGL_PBUFFER_BIT,
                                       EGL_RED_SIZE,
                                       8,
                                       EGL_GREEN_SIZE,
                                       8,
                                       EGL_BLUE_SIZE,
                                       8,
                                       EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // Finding no match is still a success for eglChooseConfig, hence the separate test of the
    // count.
    if (!eglChooseConfig(display, configAttributes, &config, 1, &count) || count < 1) {
        eglTerminate(display);
        return fail("EGL offers no OpenGL ES 3 configuration");
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT) {
        eglTerminate(display);
        return fail("EGL cannot create an OpenGL ES 3 context: " + EglErrorText());
    }
    if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        eglDestroyContext(display, context);
        eglTerminate(display);
        return fail("EGL cannot make the context current without a surface: " + EglErrorText());
    }
    std::unique_ptr<EglOffscreenContext> c(new EglOffscreenContext());
    c->_display = display;
    c->_context = context;
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    c->_description = std::string(version ? version : "?") + " (" + (renderer ? renderer : "?") + ")";
    ++_created;
    return c;
}

EglOffscreenContext::~EglOffscreenContext() {
    // A context that is still current would only be marked for deletion, so it is released first.
    eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(_display, _context);
    // The display is not terminated: EGL displays are process-wide (the next
    // context reuses it), and terminating makes Mesa unload its driver with
    // a little of its memory still held.
}

bool EglOffscreenContext::MakeCurrent() {
    return eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context) == EGL_TRUE;
}

}  // namespace pd
