#pragma once
// An OpenGL ES 3 context without any window system: EGL on Mesa's
// surfaceless platform (no X server, no GPU needed: llvmpipe renders on the
// CPU). Draw into a framebuffer object (GlRenderTarget); there is no default
// framebuffer.
//
// Creating one loads the EGL driver; runs that never ask for one never do.

#include <memory>
#include <string>

namespace pd {

class EglOffscreenContext {
public:
    /// Creates the context and makes it current on this thread. nullptr when
    /// there is no usable EGL driver; `*error` then says why in one line.
    static std::unique_ptr<EglOffscreenContext> Create(std::string* error);
    ~EglOffscreenContext();
    EglOffscreenContext(const EglOffscreenContext&) = delete;
    EglOffscreenContext& operator=(const EglOffscreenContext&) = delete;

    /// Makes the context current on this thread again.
    bool MakeCurrent();
    /// "OpenGL ES 3.2 Mesa 22.3.6 (llvmpipe ...)": version and renderer.
    const std::string& description() const { return _description; }

    /// Contexts created by this process so far (tests check that runs which
    /// need no pixels create none).
    static int contextsCreated() { return _created; }

private:
    EglOffscreenContext() = default;

    void* _display = nullptr;
    void* _context = nullptr;
    std::string _description;
    static inline int _created = 0;
};

}  // namespace pd
