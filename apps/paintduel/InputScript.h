#pragma once
// The input-script language of headless runs: one command a line, '#' starts
// a comment (outside double quotes), blank lines and surrounding blanks are
// ignored. Arguments are separated by blanks; a double-quoted argument may
// hold blanks and '#' (\" and \\ escape inside it). Coordinates are pixels
// from the bottom-left corner of the screen.
//
//   wait S              advance S seconds of game time (0 <= S <= 86400)
//   frames N            advance N frames (0 <= N <= 5184000)
//   down X Y            the pointer goes down at X Y
//   move X Y            the held pointer moves to X Y (one frame)
//   up                  the held pointer goes up where it is
//   tap X Y             down, then up on the next frame
//   drag X1 Y1 X2 Y2 S  down at X1 Y1, move linearly to X2 Y2 over S seconds
//                       (0 <= S <= 86400), up
//   key NAME            the key goes down for one frame (Escape, Space, A, ...)
//   click NAME          tap the centre of the first active object named NAME
//   type TEXT           type TEXT (quoted when it has blanks) into the input
//                       field that has the focus, one character a frame; it
//                       focuses nothing itself (click the field first)
//   pref int KEY V      set an int preference (also: pref string KEY V, pref delete KEY)
//   screenshot FILE     save the current frame where a renderer exists
//   quit                end the run
//
// Parsing checks the whole script before anything runs: command names,
// argument counts, strict numbers (no trailing characters, finite, no
// negative durations or frame counts, none beyond one simulated day: see
// RunLimits.h), key names, text to type (valid UTF-8, no control
// characters), and that the pointer commands fit together (move
// and up need the pointer down; down, tap, drag and click need it up). Every
// problem is reported as "file:line: problem", with the outside text it
// quotes (names, arguments, the file name) made printable.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector.h"

namespace pd {

struct ScriptCommand {
    enum class Type {
        DeltaTime,
        Wait,
        Frames,
        Down,
        Move,
        Up,
        Tap,
        Drag,
        Key,
        Click,
        TypeText,
        PrefInt,
        PrefString,
        PrefDelete,
        Screenshot,
        Quit
    };

    Type type = Type::Frames;
    int line = 0;        ///< 1-based line of the command in its file
    Vec2 from{};         ///< down, move, tap: the position; drag: the start
    Vec2 to{};           ///< drag: the end
    double seconds = 0;  ///< wait, drag: the duration in seconds (0 … RunLimits::kMaxSeconds); dt: the delta time
    long frames = 0;     ///< frames: the number of frames (0 … RunLimits::kMaxFrames)
    KeyCode key = KeyCode::None;       ///< key
    std::string name;                  ///< click: the object name; pref: the key; screenshot: the file
    std::string text;                  ///< pref string: the value; type: the text (UTF-8)
    std::vector<unsigned> codePoints;  ///< type: the characters of `text`, one a frame
    int intValue = 0;                  ///< pref int: the value
};

class InputScript {
public:
    InputScript() = default;

    /// Parses script text; `fileName` names the script in messages. Returns
    /// nullopt when any line is malformed and then appends one message per
    /// problem to `errors` ("script.txt:7: drag needs 5 numbers, got 3").
    static std::optional<InputScript> Parse(std::string_view text, const std::string& fileName,
                                            std::vector<std::string>* errors);
    /// Reads and parses a file; a file that cannot be read is one error.
    static std::optional<InputScript> Load(const std::string& path, std::vector<std::string>* errors);

    const std::vector<ScriptCommand>& commands() const { return _commands; }
    const std::string& fileName() const { return _fileName; }
    /// "file:line" of a command, for messages.
    std::string Where(const ScriptCommand& command) const;

    /// The script name of a command type ("drag").
    static std::string_view CommandName(ScriptCommand::Type type);

private:
    std::string _fileName;
    std::vector<ScriptCommand> _commands;
};

}  // namespace pd
