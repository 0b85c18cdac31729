#pragma once
// Parsing of the paintduel command line into RunOptions.
//
// Every flag takes its value as the next argument or after '=' ("--dt 0.02"
// or "--dt=0.02"); a flag given twice keeps its last value. Everything is
// checked before the run starts: numbers and sizes within the run limits
// (RunLimits.h), files to read (--script, --remote-config must be readable
// regular files; a FIFO is refused, never waited on), the preferences file
// (--prefs must be a regular file, a link to one, or a new name: never a
// folder, a device, a FIFO or a socket) and files to write (--trace,
// --analytics, --log, --screenshot must be creatable or writable; nothing is
// created here). A problem gives a usage error naming the flag, with exit
// code 2; the values it quotes are made printable.

#include <string>
#include <vector>

#include "apps/paintduel/RunOptions.h"

namespace pd {

class CommandLine {
public:
    struct Result {
        enum class Action {
            Run,   ///< start the game with `options`
            Exit,  ///< print and leave with `exitCode`
        };
        Action action = Action::Run;
        /// For Exit: 0 after --help, 2 after a usage error.
        int exitCode = 0;
        /// The problem of a usage error, one line naming the flag ("--dt: ..."); empty otherwise.
        std::string error;
        /// Filled in when action is Run.
        RunOptions options;
    };

    /// Parses argv (argv[0] is the program and is skipped).
    static Result Parse(int argc, const char* const* argv);
    /// Parses the arguments after the program name.
    static Result Parse(const std::vector<std::string>& args);

    /// The text printed by --help and after a usage error.
    static const char* UsageText();
    /// What main prints for an Exit result: the usage text for --help, else
    /// "paintduel: <error>" followed by the usage text.
    static std::string ExitMessage(const Result& result);

    /// The content folder when --content is not given: $PD_CONTENT_DIR if
    /// set and not empty, else <folder of the executable>/../share/paintduel/content
    /// if it exists, else the source tree's content folder.
    static std::string DefaultContentDir();
};

}  // namespace pd
