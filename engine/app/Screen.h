#pragma once
// The size of the screen (window, canvas or headless frame) in pixels.

namespace pd {

class Screen {
public:
    static int width() { return _width; }
    static int height() { return _height; }
    static void SetSize(int w, int h) {
        _width = w > 0 ? w : 1;
        _height = h > 0 ? h : 1;
    }

private:
    static inline int _width = 720;
    static inline int _height = 1280;
};

}  // namespace pd
