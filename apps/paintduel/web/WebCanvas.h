#pragma once
// The page's canvas with its WebGL 2 context: what the GL renderer draws
// into in the web build.
//
// Size: the canvas element is laid out by the page (CSS); its drawing
// buffer is that size times the device pixel ratio, so every device pixel
// is drawn (UpdateSize() follows rotations, resizes and zoom). Pointer
// positions arrive in CSS pixels and are turned into drawing-buffer pixels
// from the bottom-left corner with ToFramebuffer(), the engine's screen
// coordinates.
//
// Antialiasing: the browser's multisampling on screens of a pixel ratio
// below 2; denser screens have pixels too small to need it, and a phone's
// GPU does not have the memory to spare.

#include <memory>
#include <string>

#include "engine/math/Vector.h"

namespace pd {

class WebCanvas {
public:
    /// Makes a WebGL 2 context on the element `selector` ("#canvas") and
    /// makes it current. nullptr when the browser gives none; `*error` says why.
    static std::unique_ptr<WebCanvas> Create(const std::string& selector, std::string* error);
    ~WebCanvas();
    WebCanvas(const WebCanvas&) = delete;
    WebCanvas& operator=(const WebCanvas&) = delete;

    /// Sizes the drawing buffer to the element's CSS size times the pixel
    /// ratio; true when that changed the size.
    bool UpdateSize();
    /// The drawing buffer, in pixels.
    int width() const { return _width; }
    int height() const { return _height; }
    /// The element's CSS size.
    double cssWidth() const { return _cssWidth; }
    double cssHeight() const { return _cssHeight; }

    /// CSS pixels from the element's top-left corner to drawing-buffer
    /// pixels from its bottom-left corner, and back.
    Vec2 ToFramebuffer(double cssX, double cssY) const;
    Vec2 ToCss(Vec2 framebuffer) const;

    /// "WebGL 2 (<renderer>)", the unmasked renderer where the browser tells it.
    const std::string& description() const { return _description; }
    /// The browser renders WebGL on the CPU (SwiftShader, llvmpipe).
    bool software() const { return _software; }

private:
    WebCanvas() = default;

    std::string _selector;
    long _context = 0;
    int _width = 0, _height = 0;
    double _cssWidth = 0, _cssHeight = 0;
    std::string _description;
    bool _software = false;
};

}  // namespace pd
