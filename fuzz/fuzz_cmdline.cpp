// Fuzz target: the paintduel command line. The input is the arguments after
// the program name, separated by NUL bytes. Parsing either runs with options
// in range and within the run limits, or exits: 0 with no message after
// --help, 2 with a printable message naming the problem. The argv form and
// the list form agree.
//
// File flags check the paths they are given (readable, writable) without
// creating anything.

#include <cstdint>
#include <string>
#include <vector>

#include "apps/paintduel/CommandLine.h"
#include "apps/paintduel/RunLimits.h"
#include "engine/time/Time.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace pd;
    using Action = CommandLine::Result::Action;
    std::vector<std::string> args;
    for (std::string_view part : fuzz::SplitAtNul(fuzz::AsText(data, size), size + 1)) args.emplace_back(part);

    const CommandLine::Result r = CommandLine::Parse(args);
    if (r.action == Action::Exit) {
        PD_FUZZ_CHECK(r.exitCode == 0 || r.exitCode == 2, "an exit code other than 0 or 2");
        PD_FUZZ_CHECK((r.exitCode == 2) == !r.error.empty(), "a usage error without a message, or help with one");
        PD_FUZZ_CHECK(!CommandLine::ExitMessage(r).empty(), "nothing to print on exit");
        PD_FUZZ_CHECK(fuzz::IsPrintable(r.error), "a usage error that is not printable");
    } else {
        const RunOptions& o = r.options;
        PD_FUZZ_CHECK(o.deltaTime >= RunLimits::kMinDeltaTime && o.deltaTime <= Time::kMaxDeltaTime,
                      "a frame time out of range");
        PD_FUZZ_CHECK(!o.frames || (*o.frames >= 0 && *o.frames <= RunLimits::kMaxFrames),
                      "a frame count out of range");
        PD_FUZZ_CHECK(!o.seconds || (*o.seconds >= 0 && *o.seconds <= RunLimits::kMaxSeconds),
                      "a run time out of range");
        PD_FUZZ_CHECK(!o.autoplayStages || *o.autoplayStages >= 1, "autoplay without a stage");
        PD_FUZZ_CHECK(o.screenWidth >= 1 && o.screenWidth <= 16384 && o.screenHeight >= 1 && o.screenHeight <= 16384,
                      "a screen size out of range");
        PD_FUZZ_CHECK(!o.contentDir.empty(), "no content folder");
    }

    std::vector<const char*> argv{"paintduel"};
    for (const std::string& a : args) argv.push_back(a.c_str());
    const CommandLine::Result viaArgv = CommandLine::Parse(static_cast<int>(argv.size()), argv.data());
    PD_FUZZ_CHECK(viaArgv.action == r.action && viaArgv.exitCode == r.exitCode && viaArgv.error == r.error,
                  "argv and the argument list parse differently");
    return 0;
}
