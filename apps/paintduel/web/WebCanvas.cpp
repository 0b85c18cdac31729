/*
 * Creates the WebGL 2 context on a canvas element and keeps the drawing buffer matched to the
 * element's size on screen. Create() makes the context current, reads the renderer's name from it
 * and takes the first size; UpdateSize() has to run again whenever the layout or pixel ratio may
 * have changed. ToFramebuffer() and ToCss() convert with the sizes stored by the last
 * UpdateSize(), so they are only as fresh as that call.
 */
#include "apps/paintduel/web/WebCanvas.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace pd {

namespace {

// The renderer behind WebGL as the browser names it, unmasked where it
// offers WEBGL_debug_renderer_info ("ANGLE (Google, Vulkan … SwiftShader …)").
// clang-format off
EM_JS(char*, pd_webgl_renderer_name, (), {
    var name = "unknown";
    try {
        var gl = GL.currentContext && GL.currentContext.GLctx;
        var info = gl && gl.getExtension("WEBGL_debug_renderer_info");
        name = String(gl ? gl.getParameter(info ? info.UNMASKED_RENDERER_WEBGL : gl.RENDERER) : name);
    } catch (e) {
    }
    var size = lengthBytesUTF8(name) + 1;
    var out = _malloc(size);
    stringToUTF8(name, out, size);
    return out;
});
// clang-format on

}  // namespace

std::unique_ptr<WebCanvas> WebCanvas::Create(const std::string& selector, std::string* error) {
    std::unique_ptr<WebCanvas> canvas(new WebCanvas());
    canvas->_selector = selector;
    const double ratio = emscripten_get_device_pixel_ratio();
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = ratio < 2.0 ? EM_TRUE : EM_FALSE;
    attributes.premultipliedAlpha = EM_FALSE;
    attributes.preserveDrawingBuffer = EM_FALSE;
    attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    attributes.enableExtensionsByDefault = EM_TRUE;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(selector.c_str(), &attributes);
    // Returning here destroys the canvas while _context is still 0, so its destructor leaves WebGL
    // alone.
    if (context <= 0) {
        if (error) *error = "this browser gives no WebGL 2 context (error " + std::to_string(context) + ")";
        return nullptr;
    }
    emscripten_webgl_make_context_current(context);
    canvas->_context = context;
    // Needs the context made current above; without one the name would be "unknown". The string
    // comes from _malloc and is freed below.
    char* renderer = pd_webgl_renderer_name();
    canvas->_description = std::string("WebGL 2 (") + renderer + ")";
    for (const char* name : {"SwiftShader", "llvmpipe", "softpipe", "Software"})
        if (std::strstr(renderer, name)) canvas->_software = true;
    std::free(renderer);
    canvas->UpdateSize();
    return canvas;
}

WebCanvas::~WebCanvas() {
    if (_context > 0) emscripten_webgl_destroy_context(_context);
}

bool WebCanvas::UpdateSize() {
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size(_selector.c_str(), &cssWidth, &cssHeight);
    const double ratio = emscripten_get_device_pixel_ratio();
    const int width = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
    const int height = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
    // Stored before the early return because the CSS size can change while the product stays the
    // same: 400 at ratio 2 and 800 at ratio 1 both give 800 pixels, yet the pointer scale drops
    // from 2 to 1.
    _cssWidth = cssWidth;
    _cssHeight = cssHeight;
    if (width == _width && height == _height) return false;
    // Setting a canvas's size clears its drawing buffer, so this is done only on a real change.
    emscripten_set_canvas_element_size(_selector.c_str(), width, height);
    _width = width;
    _height = height;
    return true;
}

Vec2 WebCanvas::ToFramebuffer(double cssX, double cssY) const {
    const double sx = _cssWidth > 0 ? _width / _cssWidth : 1.0;
    const double sy = _cssHeight > 0 ? _height / _cssHeight : 1.0;
    // The y axis flips: with 390x844 CSS pixels and a 1170x2532 buffer, (195, 700) becomes (585,
    // 2532 - 2100) = (585, 432).
    return {static_cast<float>(cssX * sx), static_cast<float>(_height - cssY * sy)};
}

Vec2 WebCanvas::ToCss(Vec2 p) const {
    const double sx = _width > 0 ? _cssWidth / _width : 1.0;
    const double sy = _height > 0 ? _cssHeight / _height : 1.0;
    return {static_cast<float>(p.x * sx), static_cast<float>((_height - p.y) * sy)};
}

}  // namespace pd
