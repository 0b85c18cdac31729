#pragma once
// A desktop window with an OpenGL ES 3.0 context (GLFW 3 on X11), and the
// raw input it receives, in the engine's terms.
//
// Coordinates: events carry framebuffer pixels from the bottom-left corner
// (GLFW reports window units from the top-left; they are converted, so a
// high-density screen or a scaled window still maps onto the frame).
// The left mouse button is the primary pointer; a touch screen reaches us
// as that button through the window system's pointer emulation (GLFW 3.3
// has no touch events of its own).
//
// One window at a time; every call on the thread that opened it.

#include <memory>
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector.h"

struct GLFWwindow;

namespace pd {

class GlfwWindow {
public:
    struct Options {
        int width = 450, height = 800;  ///< window size in screen units
        std::string title = "Window";
        bool resizable = true;
        int samples = 4;  ///< multisampling asked for (0: none)
    };

    struct Event {
        enum class Type { PointerDown, PointerMove, PointerUp, Key, Text, Screenshot };
        Type type;
        Vec2 position{};  ///< pointer events: framebuffer pixels from the bottom-left
        KeyCode key = KeyCode::None;
        char32_t text = 0;  ///< a typed character
    };

    /// Opens the window and makes its context current. nullptr when there
    /// is no display or no GLES 3 context; `*error` says why in one line.
    static std::unique_ptr<GlfwWindow> Open(const Options& options, std::string* error);
    ~GlfwWindow();
    GlfwWindow(const GlfwWindow&) = delete;
    GlfwWindow& operator=(const GlfwWindow&) = delete;

    /// Handles pending window-system events (appending to events()).
    void PollEvents();
    /// Sleeps until an event arrives (while iconified) or `seconds` pass.
    void WaitEvents(double seconds);
    /// Shows the drawn frame; waits for the display's refresh with vsync.
    void SwapBuffers();

    bool shouldClose() const;
    bool iconified() const { return _iconified; }
    /// The window has the input focus (true until the window system says
    /// otherwise).
    bool focused() const { return _focused; }
    int framebufferWidth() const { return _fbWidth; }
    int framebufferHeight() const { return _fbHeight; }
    /// Multisample count the context actually has.
    int samples() const { return _samples; }
    /// Seconds since the window opened (monotonic).
    double time() const;
    /// "OpenGL ES 3.2 Mesa … (llvmpipe …)".
    const std::string& description() const { return _description; }

    /// Events since the last TakeEvents(), oldest first.
    std::vector<Event> TakeEvents();

private:
    GlfwWindow() = default;
    static GlfwWindow* From(GLFWwindow* w);
    Vec2 ToFramebuffer(double x, double y) const;
    void RefreshSizes();

    static void OnMouseButton(GLFWwindow* w, int button, int action, int mods);
    static void OnCursor(GLFWwindow* w, double x, double y);
    static void OnKey(GLFWwindow* w, int key, int scancode, int action, int mods);
    static void OnChar(GLFWwindow* w, unsigned int codePoint);
    static void OnIconify(GLFWwindow* w, int iconified);
    static void OnFocus(GLFWwindow* w, int focused);
    static void OnFramebufferSize(GLFWwindow* w, int width, int height);

    GLFWwindow* _window = nullptr;
    std::vector<Event> _events;
    bool _iconified = false;
    bool _focused = true;
    bool _buttonDown = false;
    int _fbWidth = 0, _fbHeight = 0, _winWidth = 0, _winHeight = 0, _samples = 0;
    std::string _description;
};

}  // namespace pd
