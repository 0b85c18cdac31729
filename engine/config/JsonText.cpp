#include "engine/config/JsonText.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace pd {

namespace {
/// Accepts everything; keeps the first parse error's position and message.
struct ErrorCatcher : nlohmann::json_sax<nlohmann::json> {
    size_t position = 0;
    std::string message;
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t pos, const std::string&, const nlohmann::detail::exception& ex) override {
        position = pos;
        message = ex.what();
        return false;
    }
};

std::string LineColumn(std::string_view text, size_t pos) {
    size_t line = 1, col = 1;
    for (size_t i = 0; i + 1 < pos && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            col = 1;
        } else {
            ++col;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(col);
}

// Deeper values are refused before parsing: copying and printing a parsed
// value recurse once a level, and a hundred thousand levels (half a
// megabyte of text) overflow the stack.
constexpr int kMaxDepth = 128;

/// The 1-based position of the bracket that opens level kMaxDepth + 1, or 0.
/// Brackets inside strings do not count; for malformed text the parser
/// reports its own error at or before this place.
size_t TooDeepAt(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth) return i + 1;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return 0;
}
}  // namespace

std::optional<nlohmann::ordered_json> ParseJsonText(std::string_view text, std::string* error) {
    if (size_t at = TooDeepAt(text)) {
        if (error)
            *error = "malformed JSON at " + LineColumn(text, at) + ": nested deeper than " + std::to_string(kMaxDepth) +
                     " levels";
        return std::nullopt;
    }
    nlohmann::ordered_json j = nlohmann::ordered_json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (!j.is_discarded()) return j;
    if (error) {
        ErrorCatcher catcher;
        nlohmann::json::sax_parse(text.begin(), text.end(), &catcher, nlohmann::json::input_format_t::json, false);
        std::string msg = catcher.message;
        // Keep the human part of the library's message.
        if (auto p = msg.find("syntax error"); p != std::string::npos) msg = msg.substr(p);
        *error = "malformed JSON at " + LineColumn(text, catcher.position) + ": " + (msg.empty() ? "parse error" : msg);
    }
    return std::nullopt;
}

bool ReadTextFile(const std::string& path, std::string& out, std::string* error) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        if (error) *error = std::string("cannot open: ") + std::strerror(errno);
        return false;
    }
    out.clear();
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    bool ok = !std::ferror(f);
    std::fclose(f);
    if (!ok && error) *error = "read error";
    return ok;
}

}  // namespace pd
