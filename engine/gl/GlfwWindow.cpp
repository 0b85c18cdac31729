/*
 * Opens a GLFW window with an OpenGL ES context and turns GLFW callbacks into a queue of engine
 * events. Open sets up the window, its context and the callbacks; from then on PollEvents or
 * WaitEvents lets GLFW run the callbacks, which append to the queue, and TakeEvents hands the
 * queue over. Callbacks are static and reach their object through the window's user pointer.
 * Pointer positions are converted with the cached window and framebuffer sizes, which the resize
 * callback refreshes.
 */
#include "engine/gl/GlfwWindow.h"

#define GLFW_INCLUDE_ES3
#include <GLFW/glfw3.h>

#include <optional>

namespace pd {

namespace {

// The latest GLFW error text, shared by the whole process; Open clears it first so that a failure
// does not report an old message.
std::string g_glfwError;
void OnGlfwError(int, const char* description) { g_glfwError = description ? description : "unknown"; }

// Letters and digits are mapped by offset: GLFW_KEY_C is 2 past GLFW_KEY_A and becomes KeyCode::A
// + 2. This holds only while KeyCode keeps A to Z and Alpha0 to Alpha9 contiguous and in order.
// Other keys go through the switch, and those not listed give no value.
std::optional<KeyCode> KeyOf(int key) {
    if (key >= GLFW_KEY_A && key <= GLFW_KEY_Z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + key - GLFW_KEY_A);
    if (key >= GLFW_KEY_0 && key <= GLFW_KEY_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + key - GLFW_KEY_0);
    switch (key) {
        case GLFW_KEY_ESCAPE:
            return KeyCode::Escape;
        case GLFW_KEY_BACKSPACE:
            return KeyCode::Backspace;
        case GLFW_KEY_TAB:
            return KeyCode::Tab;
        case GLFW_KEY_ENTER:
        case GLFW_KEY_KP_ENTER:
            return KeyCode::Return;
        case GLFW_KEY_SPACE:
            return KeyCode::Space;
        case GLFW_KEY_DELETE:
            return KeyCode::Delete;
        case GLFW_KEY_UP:
            return KeyCode::UpArrow;
        case GLFW_KEY_DOWN:
            return KeyCode::DownArrow;
        case GLFW_KEY_LEFT:
            return KeyCode::LeftArrow;
        case GLFW_KEY_RIGHT:
            return KeyCode::RightArrow;
        default:
            return std::nullopt;
    }
}

}  // namespace

std::unique_ptr<GlfwWindow> GlfwWindow::Open(const Options& options, std::string* error) {
    auto fail = [error](const std::string& why) {
        if (error) *error = why;
        return nullptr;
    };
    glfwSetErrorCallback(&OnGlfwError);
    g_glfwError.clear();
    // glfwInit returns at once with success when GLFW is already initialised, so a later Open
    // passes through here unharmed.
    if (!glfwInit()) return fail("no display to open a window on (" + g_glfwError + ")");
    glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    glfwWindowHint(GLFW_RESIZABLE, options.resizable ? GLFW_TRUE : GLFW_FALSE);
    glfwWindowHint(GLFW_SAMPLES, options.samples);
    std::unique_ptr<GlfwWindow> w(new GlfwWindow());
    w->_window = glfwCreateWindow(options.width, options.height, options.title.c_str(), nullptr, nullptr);
    if (!w->_window) {
        // Some servers refuse multisampled configurations: try once without.
        glfwWindowHint(GLFW_SAMPLES, 0);
        w->_window = glfwCreateWindow(options.width, options.height, options.title.c_str(), nullptr, nullptr);
    }
    if (!w->_window) {
        // _window is null here, so the destructor that runs on return makes no GLFW call after the
        // shutdown. The next Open initialises GLFW again.
        glfwTerminate();
        return fail("cannot open an OpenGL ES 3.0 window (" + g_glfwError + ")");
    }
    // Must come before any callback can run, since From() reads this pointer. The object lives on
    // the heap, so its address stays the same when the unique_ptr is moved to the caller.
    glfwSetWindowUserPointer(w->_window, w.get());
    glfwMakeContextCurrent(w->_window);
    glfwSwapInterval(1);
    glfwSetMouseButtonCallback(w->_window, &OnMouseButton);
    glfwSetCursorPosCallback(w->_window, &OnCursor);
    glfwSetKeyCallback(w->_window, &OnKey);
    glfwSetCharCallback(w->_window, &OnChar);
    glfwSetWindowIconifyCallback(w->_window, &OnIconify);
    glfwSetFramebufferSizeCallback(w->_window, &OnFramebufferSize);
    // The size callback reports changes only, so the first sizes have to be read here.
    w->RefreshSizes();
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLES, &samples);
    w->_samples = samples;
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    w->_description = std::string(version ? version : "?") + " (" + (renderer ? renderer : "?") + ")";
    return w;
}

GlfwWindow::~GlfwWindow() {
    // GLFW itself stays initialised until the process ends (a later Open()
    // reuses it): terminating it unloads the GL driver, and Mesa's drivers
    // leave memory behind when unloaded.
    if (_window) glfwDestroyWindow(_window);
}

GlfwWindow* GlfwWindow::From(GLFWwindow* w) { return static_cast<GlfwWindow*>(glfwGetWindowUserPointer(w)); }

void GlfwWindow::RefreshSizes() {
    glfwGetFramebufferSize(_window, &_fbWidth, &_fbHeight);
    glfwGetWindowSize(_window, &_winWidth, &_winHeight);
}

Vec2 GlfwWindow::ToFramebuffer(double x, double y) const {
    const double sx = _winWidth > 0 ? static_cast<double>(_fbWidth) / _winWidth : 1.0;
    const double sy = _winHeight > 0 ? static_cast<double>(_fbHeight) / _winHeight : 1.0;
    // In a 450 by 800 window with a 900 by 1600 framebuffer, the cursor at (100, 200) becomes
    // (200, (800 - 200) * 2) = (200, 1200). Window heights are subtracted before scaling because y
    // is still in window units.
    return {static_cast<float>(x * sx), static_cast<float>((_winHeight - y) * sy)};
}

void GlfwWindow::PollEvents() { glfwPollEvents(); }
void GlfwWindow::WaitEvents(double seconds) { glfwWaitEventsTimeout(seconds); }
void GlfwWindow::SwapBuffers() { glfwSwapBuffers(_window); }
bool GlfwWindow::shouldClose() const { return glfwWindowShouldClose(_window); }
double GlfwWindow::time() const { return glfwGetTime(); }

std::vector<GlfwWindow::Event> GlfwWindow::TakeEvents() {
    std::vector<Event> out;
    // Swapping empties the queue without copying, so each event is delivered once.
    out.swap(_events);
    return out;
}

void GlfwWindow::OnMouseButton(GLFWwindow* w, int button, int action, int) {
    if (button != GLFW_MOUSE_BUTTON_LEFT) return;
    GlfwWindow* self = From(w);
    double x = 0, y = 0;
    // GLFW's button callback carries no position, so the cursor is asked for it.
    glfwGetCursorPos(w, &x, &y);
    const bool down = action == GLFW_PRESS;
    // Drops a press or release that repeats the known state, so downs and ups strictly alternate
    // in the queue.
    if (down == self->_buttonDown) return;
    self->_buttonDown = down;
    self->_events.push_back({down ? Event::Type::PointerDown : Event::Type::PointerUp, self->ToFramebuffer(x, y)});
}

void GlfwWindow::OnCursor(GLFWwindow* w, double x, double y) {
    GlfwWindow* self = From(w);
    // Only a held pointer moves anything in the game (a finger has no hover).
    if (self->_buttonDown) self->_events.push_back({Event::Type::PointerMove, self->ToFramebuffer(x, y)});
}

void GlfwWindow::OnKey(GLFWwindow* w, int key, int, int action, int) {
    // Releases and auto-repeats are ignored: a held key yields one Key event. Typed characters
    // arrive separately through OnChar.
    if (action != GLFW_PRESS) return;
    GlfwWindow* self = From(w);
    if (key == GLFW_KEY_F12) {
        // F12 is taken here and does not also appear as a Key event.
        self->_events.push_back({Event::Type::Screenshot});
        return;
    }
    if (auto k = KeyOf(key)) self->_events.push_back({Event::Type::Key, {}, *k});
}

void GlfwWindow::OnChar(GLFWwindow* w, unsigned int codePoint) {
    From(w)->_events.push_back({Event::Type::Text, {}, KeyCode::None, static_cast<char32_t>(codePoint)});
}

void GlfwWindow::OnIconify(GLFWwindow* w, int iconified) { From(w)->_iconified = iconified == GLFW_TRUE; }

void GlfwWindow::OnFramebufferSize(GLFWwindow* w, int, int) { From(w)->RefreshSizes(); }

}  // namespace pd
