// Runs every fuzz target (fuzz/FuzzTargets.cmake) over its seed corpus and
// then over seeded mutations of it, through the same LLVMFuzzerTestOneInput
// the libFuzzer binaries call. Parser crashes, hangs and sanitizer reports
// show up in every test build this way, without a fuzzing compiler.
//
// PD_FUZZ_MUTATIONS (per target; default 3000) and PD_FUZZ_SEED change the
// run for a longer or a different local search. When a target dies on an
// input, the input is saved to fuzz-replay-<target>.crash in the working
// folder; rerun it with the target's libFuzzer binary, and add it to the
// target's corpus once the parser is fixed.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "tests/fuzz/InputMutator.h"

#define PD_FUZZ_TARGET(name) extern "C" int PdFuzzTarget_##name(const uint8_t* data, size_t size);
#include "FuzzTargets.inc"
#undef PD_FUZZ_TARGET

// Present in sanitizer builds only: called once a sanitizer has reported.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace pd::testing {
namespace {

namespace fs = std::filesystem;

struct Target {
    const char* name;
    int (*run)(const uint8_t*, size_t);
};

// Test names show the target, not the bytes of the struct.
void PrintTo(const Target& target, std::ostream* out) { *out << target.name; }

constexpr Target kTargets[] = {
#define PD_FUZZ_TARGET(name) {#name, &PdFuzzTarget_##name},
#include "FuzzTargets.inc"
#undef PD_FUZZ_TARGET
};

// [the input being run, saved when the process dies]

struct Running {
    const std::string* input = nullptr;
    char file[128] = {};
    volatile std::sig_atomic_t saved = 0;
};
Running running;

// Async-signal-safe: only open, write and close.
void SaveRunningInput() {
    if (!running.input || running.saved) return;
    running.saved = 1;
    const int fd = ::open(running.file, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd >= 0) {
        const ssize_t ignored = ::write(fd, running.input->data(), running.input->size());
        (void)ignored;
        ::close(fd);
    }
    constexpr char kNote[] = "\nfuzz replay: the failing input is saved to ";
    ssize_t ignored = ::write(STDERR_FILENO, kNote, sizeof kNote - 1);
    ignored = ::write(STDERR_FILENO, running.file, std::strlen(running.file));
    ignored = ::write(STDERR_FILENO, "\n", 1);
    (void)ignored;
}

void OnFatalSignal(int signal) {
    SaveRunningInput();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void WatchForDeath() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(&SaveRunningInput);
    // A stack overflow leaves no stack for the handler: give it its own.
    static std::vector<char> handlerStack(256 * 1024);
    stack_t alternate{};
    alternate.ss_sp = handlerStack.data();
    alternate.ss_size = handlerStack.size();
    ::sigaltstack(&alternate, nullptr);
    struct sigaction action {};
    action.sa_handler = &OnFatalSignal;
    action.sa_flags = SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int s : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL}) ::sigaction(s, &action, nullptr);
}

/// Runs one input of `target`; a death on the way saves the input first.
int RunGuarded(const Target& target, const std::string& input) {
    WatchForDeath();
    std::snprintf(running.file, sizeof running.file, "fuzz-replay-%s.crash", target.name);
    running.saved = 0;
    running.input = &input;
    const int result = target.run(reinterpret_cast<const uint8_t*>(input.data()), input.size());
    running.input = nullptr;
    return result;
}

// [corpus and settings]

struct Seed {
    std::string file;
    std::string bytes;
};

/// The seed corpus of `target`, in file name order so the run repeats.
std::vector<Seed> ReadCorpus(const std::string& target) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(fs::path(PD_FUZZ_CORPUS_DIR) / target, ec))
        if (e.is_regular_file()) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    std::vector<Seed> seeds;
    for (const auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        seeds.push_back(
            {f.filename().string(), std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())});
    }
    return seeds;
}

uint64_t Setting(const char* name, uint64_t fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 10) : fallback;
}

class FuzzReplayTest : public ::testing::TestWithParam<Target> {};

TEST_P(FuzzReplayTest, SeedsAndMutationsRunCleanly) {
    const Target& target = GetParam();
    const std::vector<Seed> corpus = ReadCorpus(target.name);
    ASSERT_FALSE(corpus.empty()) << "no seed corpus in " << PD_FUZZ_CORPUS_DIR << "/" << target.name;
    for (const Seed& seed : corpus) ASSERT_EQ(RunGuarded(target, seed.bytes), 0) << seed.file;

    const uint64_t seed = Setting("PD_FUZZ_SEED", 20240611);
    const uint64_t mutations = Setting("PD_FUZZ_MUTATIONS", 3000);
    InputMutator mutator(seed);
    std::string previous = corpus.front().bytes;
    for (uint64_t i = 0; i < mutations; ++i) {
        // Mostly fresh mutations of a seed; every fourth builds on the last
        // mutant, to reach inputs further from the seeds.
        const std::string& base = i % 4 == 3 ? previous : corpus[i % corpus.size()].bytes;
        std::string input = mutator.Mutate(base, corpus[(i * 7 + 3) % corpus.size()].bytes);
        ASSERT_EQ(RunGuarded(target, input), 0) << "mutation " << i << " with PD_FUZZ_SEED=" << seed;
        if (input.size() <= InputMutator::kMaxSize) previous = std::move(input);
    }
}

// Inputs that once crashed a parser, too large to keep as corpus files:
// values nested 100000 levels deep with more keys after them (the parsed
// value was copied, and printed for a message, one stack frame a level).
TEST(FuzzRegressionTest, DeeplyNestedValues) {
    const size_t levels = 100000;
    std::string deep;
    for (size_t i = 0; i < levels; ++i) deep += "{\"k\":";
    deep += "0" + std::string(levels, '}');
    const struct {
        const char* target;
        std::string input;
    } cases[] = {
        {"config", "{\"type\":\"PaintingConfig\",\"toolRotation\":" + deep + ",\"name\":\"P\"}"},
        {"layout", "{\"objects\":{\"Studio/Easel\":" + deep + ",\"UI\":{}}}"},
        {"prefs", "{\"version\":1,\"values\":{\"k\":{\"int\":" + deep + "}}}"},
        {"prefs", "{\"version\":1,\"values\":{\"k\":{\"string\":[" + deep + "]}}}"},
    };
    for (const auto& c : cases) {
        const auto* target = std::find_if(std::begin(kTargets), std::end(kTargets),
                                          [&](const Target& t) { return std::string(t.name) == c.target; });
        ASSERT_NE(target, std::end(kTargets)) << c.target;
        EXPECT_EQ(RunGuarded(*target, c.input), 0) << c.target;
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplayTest, ::testing::ValuesIn(kTargets),
                         [](const ::testing::TestParamInfo<Target>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pd::testing
