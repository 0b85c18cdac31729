/*
 * Locates the first problem in a JSON text and describes it, without building a value.
 * CheckJsonSyntax runs the depth scan first and only then nlohmann's SAX parser, which reports to
 * an ErrorCatcher that does nothing but remember a failure. Both checks pass a byte position to
 * ErrorAt, which turns it into a line and column.
 */
#include "engine/json/JsonSyntax.h"

#include "engine/text/PrintableText.h"

namespace pd {

namespace {

/// Accepts every value; keeps the first parse error's byte position and text.
struct ErrorCatcher : nlohmann::json_sax<nlohmann::json> {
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
    // Copies the text out, since `ex` need not outlive the call; returning false tells the parser
    // to stop.
    bool parse_error(std::size_t at, const std::string&, const nlohmann::detail::exception& ex) override {
        failed = true;
        position = at;
        message = ex.what();
        return false;
    }

    bool failed = false;
    size_t position = 0;
    std::string message;
};

/// The error at the 1-based byte `position` of `text`.
JsonSyntaxError ErrorAt(std::string_view text, size_t position, std::string message) {
    JsonSyntaxError e;
    for (size_t i = 0; i + 1 < position && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++e.line;
            e.column = 1;
        } else {
            ++e.column;
        }
    }
    e.message = PrintableText(message);
    return e;
}

}  // namespace

std::string JsonSyntaxError::ToString() const {
    return "malformed JSON at line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + message;
}

std::optional<JsonSyntaxError> CheckJsonDepth(std::string_view text) {
    // Signed, because surplus closing brackets take it below zero. Bracket kinds are not matched
    // here; the parser reports such errors.
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so an escaped quote does not end the string. A
            // backslash as the last byte just ends the loop.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With a limit of 128 the 128th open bracket passes and the 129th is reported.
            if (++depth > kMaxJsonDepth)
                return ErrorAt(text, i + 1, "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::nullopt;
}

std::optional<JsonSyntaxError> CheckJsonSyntax(std::string_view text) {
    if (auto deep = CheckJsonDepth(text)) return deep;
    ErrorCatcher catcher;
    // Strict mode makes anything but whitespace after the value an error, so "1 2" fails.
    nlohmann::json::sax_parse(text.begin(), text.end(), &catcher, nlohmann::json::input_format_t::json,
                              /*strict=*/true);
    if (!catcher.failed) return std::nullopt;
    // Keep the human part of the library's "[json.exception.parse_error.101]
    // parse error at line 1, column 5: syntax error while ..." message.
    std::string message = catcher.message;
    // A message without these words is kept whole.
    if (const size_t p = message.find("syntax error"); p != std::string::npos) message.erase(0, p);
    return ErrorAt(text, catcher.position, message.empty() ? std::string("parse error") : message);
}

}  // namespace pd
