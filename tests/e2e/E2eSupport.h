#pragma once
// Running the real paintduel binary from tests: a temporary folder per
// test, the run's exit code and output, and the trace lines.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace pd::e2e {

struct RunResult {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

inline std::string ShellQuote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

/// Runs paintduel with `args`, in `workingDir` when given, with the
/// environment changes `environment` ("NAME=value", or "-u", "NAME" to unset
/// one), through env. A run that hangs is killed after two minutes and gives
/// exit code 124.
inline RunResult RunPaintDuel(const std::vector<std::string>& args, const std::string& workingDir = "",
                              const std::vector<std::string>& environment = {}) {
    std::string command = workingDir.empty() ? "" : "cd " + ShellQuote(workingDir) + " && ";
    if (!environment.empty()) command += "env";
    for (const auto& e : environment) command += " " + ShellQuote(e);
    command += " timeout -k 5 120 " + ShellQuote(PD_PAINTDUEL_EXE);
    for (const auto& a : args) command += " " + ShellQuote(a);
    command += " 2>&1";
    RunResult r;
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return r;
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) r.output.append(buf, n);
    const int status = ::pclose(pipe);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return r;
}

/// Every line of a trace file, parsed.
inline std::vector<nlohmann::json> ReadTrace(const std::string& path) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(nlohmann::json::parse(line, nullptr, false));
    return lines;
}

/// "Channel" or "Channel@Object" for per-object channels.
inline std::string ChannelOf(const nlohmann::json& line) {
    std::string c = line.value("channel", "");
    if (line.contains("object")) c += "@" + line["object"].get<std::string>();
    return c;
}

/// Every trace line of `path` as "Channel[@Object] args".
inline std::vector<std::string> TraceLines(const std::string& path) {
    std::vector<std::string> out;
    for (const auto& line : ReadTrace(path)) out.push_back(ChannelOf(line) + " " + line["args"].dump());
    return out;
}

/// Whether lines starting with each of `want` appear in `trace` in this
/// order (other lines between).
inline ::testing::AssertionResult InOrder(const std::vector<std::string>& trace, const std::vector<std::string>& want) {
    size_t at = 0;
    for (const auto& w : want) {
        auto it = std::find_if(trace.begin() + static_cast<long>(at), trace.end(),
                               [&](const std::string& line) { return line.rfind(w, 0) == 0; });
        if (it == trace.end()) return ::testing::AssertionFailure() << "missing, in order: " << w;
        at = static_cast<size_t>(it - trace.begin()) + 1;
    }
    return ::testing::AssertionSuccess();
}

class TempDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "pd-e2e-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        _dir = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(_dir, ec);
    }
    std::string File(const std::string& name) const { return _dir + "/" + name; }
    std::string Write(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories(std::filesystem::path(File(name)).parent_path());
        std::ofstream(File(name)) << text;
        return File(name);
    }

    std::string _dir;
};

}  // namespace pd::e2e
