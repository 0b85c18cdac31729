#pragma once
// Pointer and key state of the current frame, as the game reads it.
//
// The primary pointer is the mouse's left button or the first touch.
// Positions are pixels from the bottom-left corner of the screen (x right,
// y up). With multi-touch off (the default) only the first touch is seen.

#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector.h"

namespace pd {

/// What a backend or the script player reports for one frame.
struct RawInput {
    enum class PointerEventType { Down, Move, Up };
    struct PointerEvent {
        PointerEventType type;
        Vec2 position;
        int touchId = 0;  ///< 0 for the mouse and the first touch
    };
    std::vector<PointerEvent> pointerEvents;  ///< in the order they happened
    std::vector<KeyCode> keysDown;            ///< keys that went down this frame
    std::vector<KeyCode> keysUp;              ///< keys that went up this frame
    std::vector<unsigned> typedText;          ///< code points typed this frame

    void Clear() {
        pointerEvents.clear();
        keysDown.clear();
        keysUp.clear();
        typedText.clear();
    }
};

/// A source of input, polled at the start of every frame.
class InputSource {
public:
    virtual ~InputSource() = default;
    virtual void Poll(RawInput& out) = 0;
};

class Input {
public:
    static bool GetMouseButtonDown(int button = 0) { return button == 0 && _wentDown; }
    static bool GetMouseButton(int button = 0) { return button == 0 && _held; }
    static bool GetMouseButtonUp(int button = 0) { return button == 0 && _wentUp; }
    static Vec2 mousePosition() { return _position; }
    /// Where the current (or last) press of the primary pointer went down.
    static Vec2 pressPosition() { return _pressPosition; }

    static bool GetKeyDown(KeyCode k);
    static bool GetKey(KeyCode k);
    /// Code points typed this frame (for focused text fields).
    static const std::vector<unsigned>& typedText() { return _frame.typedText; }

    static bool multiTouchEnabled() { return _multiTouch; }
    static void SetMultiTouchEnabled(bool on) { _multiTouch = on; }
    /// Touches currently held (1 at most with multi-touch off).
    static int touchCount() { return static_cast<int>(_touches.size()); }

    // Frame loop side.
    static void BeginFrame(const RawInput& raw);
    static void Reset();

private:
    static inline RawInput _frame;
    static inline std::vector<int> _touches;
    static inline std::vector<KeyCode> _heldKeys;
    static inline bool _wentDown = false, _held = false, _wentUp = false;
    static inline Vec2 _position{}, _pressPosition{};
    static inline bool _multiTouch = false;
};

}  // namespace pd
