/*
 * Turns the argument list into run options, or into an exit result with a code and a message.
 * Parse() looks each argument up in the flag table, finds its value and hands both to Apply(),
 * which checks the value and stores it; the first problem ends the parsing. Rules that span
 * several flags wait until the loop is done, so the order of the flags does not matter. Paths are
 * checked here without creating anything, and the content folder is filled in last.
 */
#include "apps/paintduel/CommandLine.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

#include "apps/paintduel/RunLimits.h"
#include "apps/paintduel/StrictNumber.h"
#include "engine/io/RegularFile.h"
#include "engine/text/PrintableText.h"
#include "engine/time/Time.h"

#ifndef PD_SOURCE_CONTENT_DIR
// Used when the build defines no folder; being relative, it depends on the working directory.
#define PD_SOURCE_CONTENT_DIR "content"
#endif

namespace pd {

namespace fs = std::filesystem;

namespace {

// The limits and defaults are plain text here, so a change to a constant or to the flag table must
// be repeated by hand.
constexpr const char* kUsage =
    "usage: paintduel [options]\n"
    "  --headless            no window; fixed delta time\n"
    "  --dt S                seconds per frame (default 1/60; from 0.0001 to 1/3)\n"
    "  --frames N            stop after N frames (at most 5184000)\n"
    "  --seconds S           stop after S seconds of game time (at most 86400)\n"
    "  --seed N              seed the shared random generator\n"
    "  --prefs FILE          the preferences file to use\n"
    "  --content DIR         the content folder\n"
    "  --script FILE         play an input script\n"
    "  --trace FILE          write one JSON line per channel raise\n"
    "  --trace-all           also trace the per-tick channels\n"
    "  --analytics FILE      write one JSON line per analytics event\n"
    "  --remote-config FILE  remote values and fetch behaviour of the SDK\n"
    "  --log FILE            copy the log to a file\n"
    "  --autoplay N          the built-in player plays N stages\n"
    "  --screen WxH          screen size in pixels (default 720x1280)\n"
    "  --screenshot FILE     write a PNG of the last frame at exit\n"
    "  --screenshot-every-phase DIR\n"
    "                        with --autoplay: a PNG of every phase of every stage into DIR\n"
    "  --print-live          log the live objects and subscriptions at the start of every stage\n"
    "  --record FILE         windowed runs: write the live input as a script that replays the session\n"
    "  --scene NAME          start in another scene than Loading (tests)\n"
    "  --help                print this text\n"
    "exit codes: 0 done, 1 failure, 2 usage or script error, 3 content error\n";

/// Empty when `path` is a regular file that can be read, else the reason.
/// Opens without blocking: a FIFO is refused, not waited on.
std::string CheckReadable(const std::string& path) {
    std::string problem;
    int error = 0;
    const int fd = OpenRegularFile(path, &problem, &error);
    if (fd < 0) {
        // For EINVAL the helper's own wording follows the path, as strerror() would only say
        // "Invalid argument". Other codes are system failures that strerror() describes well.
        if (error == EINVAL) return QuotedText(path) + " " + problem;
        return "cannot read " + QuotedText(path) + ": " + std::strerror(error);
    }
    ::close(fd);
    return {};
}

/// Empty when `path` can be written (an existing writable file, or a new
/// file in an existing writable folder), else the reason. Creates nothing.
std::string CheckWritable(const std::string& path) {
    if (path.empty()) return "needs a file name";
    std::error_code ec;
    // Tested before the permissions, because a writable folder would pass the access() check
    // below.
    if (fs::is_directory(path, ec)) return QuotedText(path) + " is a folder, not a file";
    if (fs::exists(path, ec)) {
        // An existing file needs write permission only on itself; its folder matters just for new
        // names.
        if (::access(path.c_str(), W_OK) != 0) return "cannot write " + QuotedText(path) + ": " + std::strerror(errno);
        return {};
    }
    fs::path parent = fs::path(path).parent_path();
    // A bare name such as "run.log" has an empty parent, which stands for the current folder.
    if (parent.empty()) parent = ".";
    if (!fs::is_directory(parent, ec))
        return "cannot write " + QuotedText(path) + ": folder " + QuotedText(parent.string()) + " does not exist";
    // Making a new entry takes both write and search permission on the folder.
    if (::access(parent.c_str(), W_OK | X_OK) != 0)
        return "cannot write " + QuotedText(path) + ": " + std::strerror(errno);
    return {};
}

/// Empty when `path` is a folder that can be written, or a new name in an
/// existing writable folder, else the reason. Creates nothing.
std::string CheckWritableFolder(const std::string& path) {
    if (path.empty()) return "needs a folder name";
    std::error_code ec;
    // A path that exists must be a folder already; a file of that name is refused rather than
    // replaced.
    if (fs::exists(path, ec)) {
        if (!fs::is_directory(path, ec)) return QuotedText(path) + " is not a folder";
        if (::access(path.c_str(), W_OK | X_OK) != 0)
            return "cannot write into " + QuotedText(path) + ": " + std::strerror(errno);
        return {};
    }
    fs::path parent = fs::path(path).parent_path();
    if (parent.empty()) parent = ".";
    // Only the last part of the path may be new: "shots/run1" passes when "shots" exists, but not
    // when "shots" is missing as well.
    if (!fs::is_directory(parent, ec))
        return "cannot make " + QuotedText(path) + ": folder " + QuotedText(parent.string()) + " does not exist";
    if (::access(parent.c_str(), W_OK | X_OK) != 0)
        return "cannot make " + QuotedText(path) + ": " + std::strerror(errno);
    return {};
}

// Identifies a flag apart from its spelling, so that "--help" and "-h" share one value and Apply()
// can switch over it.
enum class Flag {
    Headless,
    Dt,
    Frames,
    Seconds,
    Seed,
    Prefs,
    Content,
    Script,
    Trace,
    TraceAll,
    Analytics,
    RemoteConfig,
    Log,
    Autoplay,
    Screen,
    Screenshot,
    PhaseScreenshots,
    PrintLive,
    Record,
    Scene,
    Help,
};

// One spelling of a flag. `takesValue` decides whether Parse() consumes the following argument, so
// a wrong entry would shift the reading of everything after it.
struct FlagInfo {
    std::string_view name;
    Flag flag;
    bool takesValue;
};

// Names are matched whole, with no abbreviations. A new flag needs a row here, a case in Apply()
// and a line in the usage text.
constexpr FlagInfo kFlags[] = {
    {"--headless", Flag::Headless, false},
    {"--dt", Flag::Dt, true},
    {"--frames", Flag::Frames, true},
    {"--seconds", Flag::Seconds, true},
    {"--seed", Flag::Seed, true},
    {"--prefs", Flag::Prefs, true},
    {"--content", Flag::Content, true},
    {"--script", Flag::Script, true},
    {"--trace", Flag::Trace, true},
    {"--trace-all", Flag::TraceAll, false},
    {"--analytics", Flag::Analytics, true},
    {"--remote-config", Flag::RemoteConfig, true},
    {"--log", Flag::Log, true},
    {"--autoplay", Flag::Autoplay, true},
    {"--screen", Flag::Screen, true},
    {"--screenshot", Flag::Screenshot, true},
    {"--screenshot-every-phase", Flag::PhaseScreenshots, true},
    {"--print-live", Flag::PrintLive, false},
    {"--record", Flag::Record, true},
    {"--scene", Flag::Scene, true},
    {"--help", Flag::Help, false},
    {"-h", Flag::Help, false},
};

/// Applies one flag with its value; returns the problem (without the flag name) or empty.
std::string Apply(Flag flag, const std::string& value, RunOptions& o) {
    // A case stores its option only after its checks have passed. Giving a flag twice overwrites
    // the earlier value, so the last one wins.
    switch (flag) {
        case Flag::Headless:
            o.headless = true;
            return {};
        case Flag::TraceAll:
            o.traceAll = true;
            return {};
        case Flag::PrintLive:
            o.printLive = true;
            return {};
        case Flag::Help:
            return {};  // handled by Parse
        case Flag::Dt: {
            auto v = ParseStrictDouble(value);
            if (!v) return "needs a number of seconds, got " + QuotedText(value);
            // Checked as the float the loop uses. Below the least step, a
            // bounded wait would still take a practically endless run.
            const float dt = static_cast<float>(*v);
            // Written as a negated >= so that a NaN, which fails every comparison, is refused too.
            // By the limits in the message, 0.25 passes and 0.5 does not.
            if (!(dt >= RunLimits::kMinDeltaTime) || dt > Time::kMaxDeltaTime)
                return "must be from 0.0001 to 1/3 second, got " + QuotedText(value);
            o.deltaTime = dt;
            return {};
        }
        case Flag::Frames: {
            auto v = ParseStrictInteger<long>(value);
            if (!v) return "needs a whole number of frames, got " + QuotedText(value);
            if (*v < 0) return "must not be negative, got " + QuotedText(value);
            // One day is 86400 seconds, and 86400 × 60 gives the 5184000 frames of the usage text.
            // Zero frames passes both checks.
            if (*v > RunLimits::kMaxFrames)
                return "must be at most " + std::to_string(RunLimits::kMaxFrames) +
                       " (one simulated day at 60 frames a second), got " + QuotedText(value);
            o.frames = *v;
            return {};
        }
        case Flag::Seconds: {
            auto v = ParseStrictDouble(value);
            if (!v) return "needs a number of seconds, got " + QuotedText(value);
            if (*v < 0) return "must not be negative, got " + QuotedText(value);
            if (*v > RunLimits::kMaxSeconds)
                return "must be at most 86400 (one simulated day), got " + QuotedText(value);
            o.seconds = *v;
            return {};
        }
        case Flag::Seed: {
            // The whole unsigned 64-bit range is allowed, 0 included; the upper end in the message
            // is 2^64 − 1.
            auto v = ParseStrictInteger<uint64_t>(value);
            if (!v) return "needs a whole number from 0 to 18446744073709551615, got " + QuotedText(value);
            o.seed = *v;
            return {};
        }
        case Flag::Autoplay: {
            auto v = ParseStrictInteger<int>(value);
            if (!v) return "needs a whole number of stages, got " + QuotedText(value);
            // With zero refused, a stored count is at least 1, and the tests of `autoplayStages`
            // in Parse() can read it as "the flag was given".
            if (*v < 1) return "needs at least 1 stage, got " + QuotedText(value);
            o.autoplayStages = *v;
            return {};
        }
        case Flag::Screen: {
            // Splits at the first x of either case: "720x1280" gives 720 and 1280. Without an x
            // both numbers stay empty, so every malformed size ends in the same message.
            const size_t x = value.find_first_of("xX");
            std::optional<int> w, h;
            if (x != std::string::npos) {
                w = ParseStrictInteger<int>(std::string_view(value).substr(0, x));
                h = ParseStrictInteger<int>(std::string_view(value).substr(x + 1));
            }
            if (!w || !h) return "needs WIDTHxHEIGHT in pixels (such as 720x1280), got " + QuotedText(value);
            // Both sides are checked before either is stored, so a refused size never leaves half
            // of itself in the options.
            if (*w < 1 || *h < 1 || *w > 16384 || *h > 16384)
                return "width and height must be from 1 to 16384, got " + QuotedText(value);
            o.screenWidth = *w;
            o.screenHeight = *h;
            // Tells a size that was asked for from the default, even when the two are equal, as
            // with --screen 720x1280.
            o.screenGiven = true;
            return {};
        }
        case Flag::Prefs:
            // The store replaces the file on every write: only a regular file
            // (or a link to one) or a new name will do.
            if (value.empty()) return "needs a file name";
            if (auto why = RegularFileOrMissingProblem(value); !why.empty()) return QuotedText(value) + " " + why;
            o.prefsPath = value;
            return {};
        case Flag::Content: {
            std::error_code ec;
            // An error while looking counts as "no such folder". An empty value is refused too, so
            // an empty `contentDir` after the loop can only mean that the flag was not given.
            if (!fs::is_directory(value, ec)) return "no such folder " + QuotedText(value);
            o.contentDir = value;
            return {};
        }
        case Flag::Script:
            // Files the run reads must exist already, unlike the output files below, which may be
            // new names in an existing folder.
            if (auto why = CheckReadable(value); !why.empty()) return why;
            o.scriptPath = value;
            return {};
        case Flag::RemoteConfig:
            if (auto why = CheckReadable(value); !why.empty()) return why;
            o.remoteConfigPath = value;
            return {};
        case Flag::Trace:
            if (auto why = CheckWritable(value); !why.empty()) return why;
            o.tracePath = value;
            return {};
        case Flag::Analytics:
            if (auto why = CheckWritable(value); !why.empty()) return why;
            o.analyticsPath = value;
            return {};
        case Flag::Log:
            if (auto why = CheckWritable(value); !why.empty()) return why;
            o.logPath = value;
            return {};
        case Flag::Scene:
            // Which names exist is the game's to say, at boot.
            if (value.empty()) return "needs a scene name";
            o.startScene = value;
            return {};
        case Flag::Screenshot:
            // The picture is written only at exit, so a bad path is better found now than after
            // the whole run.
            if (auto why = CheckWritable(value); !why.empty()) return why;
            o.screenshotPath = value;
            return {};
        case Flag::PhaseScreenshots:
            if (auto why = CheckWritableFolder(value); !why.empty()) return why;
            o.phaseScreenshotDir = value;
            return {};
        case Flag::Record:
            if (auto why = CheckWritable(value); !why.empty()) return why;
            o.recordPath = value;
            return {};
    }
    // Every case above returns, so this is reached only by a value outside the enum.
    return {};
}

// Starts from a fresh result, so options accepted before the error are dropped rather than passed
// on with the exit code.
CommandLine::Result UsageError(std::string error) {
    CommandLine::Result r;
    r.action = CommandLine::Result::Action::Exit;
    r.exitCode = 2;
    r.error = std::move(error);
    return r;
}

}  // namespace

const char* CommandLine::UsageText() { return kUsage; }

std::string CommandLine::ExitMessage(const Result& result) {
    // No error text means that help was asked for, and the usage text stands alone.
    if (result.error.empty()) return kUsage;
    return "paintduel: " + result.error + "\n\n" + kUsage;
}

// Tries the environment variable first, then the folder installed beside the program, then the
// path fixed at build time. The variable is taken as it is, without a look at the disk; set but
// empty, it counts as unset.
std::string CommandLine::DefaultContentDir() {
    if (const char* env = std::getenv("PD_CONTENT_DIR"); env && *env) return env;
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // A program at /usr/bin/paintduel looks in /usr/bin/../share/paintduel/content, which is
        // returned as /usr/share/paintduel/content. If the link cannot be read, this step is
        // skipped.
        const fs::path installed = exe.parent_path() / ".." / "share" / "paintduel" / "content";
        if (fs::is_directory(installed, ec)) return fs::weakly_canonical(installed, ec).string();
    }
    return PD_SOURCE_CONTENT_DIR;
}

CommandLine::Result CommandLine::Parse(int argc, const char* const* argv) {
    std::vector<std::string> args;
    // Starts at 1 because argv[0] is the program's name.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return Parse(args);
}

CommandLine::Result CommandLine::Parse(const std::vector<std::string>& args) {
    Result result;
    RunOptions& o = result.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Only arguments that begin with "--" are split, at their first "=": "--log=a=b" gives the
        // name "--log" and the value "a=b". Without an "=" the position is npos, and the name
        // below is the whole argument.
        const size_t eq = arg.rfind("--", 0) == 0 ? arg.find('=') : std::string::npos;
        const std::string_view name = std::string_view(arg).substr(0, eq);
        const FlagInfo* info = nullptr;
        for (const FlagInfo& f : kFlags)
            if (f.name == name) info = &f;
        if (!info) {
            // The leading dash only picks the wording; both cases end in a usage error.
            if (arg.rfind("-", 0) == 0) return UsageError("unknown flag " + QuotedText(name));
            return UsageError("unexpected argument " + QuotedText(arg));
        }
        std::string value;
        if (eq != std::string::npos) {
            // Refuses "--headless=1" rather than ignoring the value. "--prefs=" is let through
            // with an empty value, which Apply() then refuses with a reason of its own.
            if (!info->takesValue) return UsageError(std::string(name) + ": takes no value");
            value = arg.substr(eq + 1);
        } else if (info->takesValue) {
            if (i + 1 >= args.size()) return UsageError(std::string(name) + ": missing value");
            // The next argument is taken whatever it looks like, so "--frames -5" reaches the
            // range check instead of being read as an unknown flag. The increment keeps the loop
            // from reading it again.
            value = args[++i];
        }
        // Ends the parsing at once, so later arguments are not looked at, though a mistake before
        // it has already been reported. The empty error makes ExitMessage() return the usage text
        // alone.
        if (info->flag == Flag::Help) {
            Result r;
            r.action = Result::Action::Exit;
            r.exitCode = 0;
            return r;
        }
        if (std::string why = Apply(info->flag, value, o); !why.empty())
            return UsageError(std::string(name) + ": " + why);
    }
    // Checked after the loop, since --autoplay may come after the flag that needs it.
    if (!o.phaseScreenshotDir.empty() && !o.autoplayStages)
        return UsageError("--screenshot-every-phase: needs --autoplay (the built-in player knows the phases)");
    if (o.autoplayStages && !o.scriptPath.empty())
        return UsageError("--autoplay: cannot be combined with --script (both drive the input)");
    if (!o.recordPath.empty() && (o.headless || !o.scriptPath.empty() || o.autoplayStages))
        return UsageError(
            "--record: records the live input of a window; it cannot be combined with "
            "--headless, --script or --autoplay");
    // Done last, so that the environment and the disk are searched only when the options hold
    // together and no folder was given.
    if (o.contentDir.empty()) o.contentDir = DefaultContentDir();
    return result;
}

}  // namespace pd
