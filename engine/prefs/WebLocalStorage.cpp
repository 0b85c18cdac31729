/*
 * Passes list, set and remove requests to JavaScript in the page and turns its JSON replies into
 * results. The three methods go through Call, which runs the script function, parses and frees its
 * text, and maps an "error" member to false plus a message. Exceptions are caught on the script
 * side, so they reach C++ as ordinary replies.
 */
#include "engine/prefs/WebLocalStorage.h"

#include <emscripten.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

namespace pd {

namespace {

// Each call returns a new UTF-8 string (freed by the caller): JSON, either
// {"error": message} or, for listing, {"entries": [[name, value], ...]}.
// clang-format off
EM_JS(char*, pd_local_storage_call, (int op, const char* nameUtf8, const char* valueUtf8), {
    var result;
    try {
        // Merely reading this property can throw when the browser denies storage, so it sits
        // inside the try.
        var storage = window.localStorage;
        if (!storage) throw new Error("localStorage is not available");
        // Holds the prefix when listing, otherwise the full entry name.
        var name = UTF8ToString(nameUtf8);
        // A lone surrogate (stored by something else) has no UTF-8 form: it
        // is read as U+FFFD, so one odd entry cannot make the reply unreadable.
        var wellFormed = function(text) {
            var out = "";
            for (var i = 0; i < text.length; i++) {
                var c = text.charCodeAt(i);
                // For a high surrogate at the end of the text, charCodeAt(i + 1) is NaN; NaN &
                // 0xFC00 is 0, so it counts as unpaired.
                var pair = c >= 0xD800 && c <= 0xDBFF && (text.charCodeAt(i + 1) & 0xFC00) == 0xDC00;
                if (pair) {
                    // The i++ skips the low half, which would otherwise be seen as a lone
                    // surrogate on the next pass.
                    out += text.substr(i++, 2);
                } else {
                    // The mask matches 0xD800 to 0xDFFF, both surrogate halves.
                    out += (c & 0xF800) == 0xD800 ? String.fromCharCode(0xFFFD) : text.charAt(i);
                }
            }
            return out;
        };
        // The op numbers here must match the Op enum below.
        if (op == 0) {
            var entries = [];
            for (var i = 0; i < storage.length; i++) {
                var key = storage.key(i);
                // lastIndexOf with start 0 can match only at index 0, so this is a starts-with
                // test that doesn't search the whole key.
                var value = key !== null && key.lastIndexOf(name, 0) == 0 ? storage.getItem(key) : null;
                if (value !== null) entries.push([ wellFormed(key), wellFormed(value) ]);
            }
            result = {entries : entries};
        } else if (op == 1) {
            storage.setItem(name, UTF8ToString(valueUtf8));
            result = {};
        } else {
            storage.removeItem(name);
            result = {};
        }
    } catch (e) {
        // A thrown value may lack a message or not be an object; then the value itself becomes the
        // text.
        result = {error : String(e && e.message || e)};
    }
    var text = JSON.stringify(result);
    var size = lengthBytesUTF8(text) + 1;
    var out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});
// clang-format on

enum Op { kList = 0, kSet = 1, kRemove = 2 };

/// Runs one call; the parsed reply, or nothing with `*error` set.
bool Call(Op op, const std::string& name, const std::string& value, nlohmann::json& reply, std::string* error) {
    char* text = pd_local_storage_call(op, name.c_str(), value.c_str());
    // With exceptions turned off, bad JSON gives a discarded value, which fails the is_object test
    // below.
    reply = nlohmann::json::parse(text, nullptr, false);
    // The text came from _malloc in the script, so free matches it; `reply` holds its own copy.
    std::free(text);
    if (!reply.is_object()) {
        if (error) *error = "unreadable reply from the page";
        return false;
    }
    if (auto it = reply.find("error"); it != reply.end()) {
        if (error) *error = it->is_string() ? it->get<std::string>() : std::string("unknown error");
        return false;
    }
    return true;
}

}  // namespace

bool WebLocalStorage::List(const std::string& prefix, std::vector<Entry>& out, std::string* error) {
    nlohmann::json reply;
    if (!Call(kList, prefix, {}, reply, error)) return false;
    const auto entries = reply.find("entries");
    if (entries == reply.end() || !entries->is_array()) return true;
    // Appends to `out` without clearing it; items that aren't a pair of strings are skipped.
    for (const auto& entry : *entries)
        if (entry.is_array() && entry.size() == 2 && entry[0].is_string() && entry[1].is_string())
            out.emplace_back(entry[0].get<std::string>(), entry[1].get<std::string>());
    return true;
}

bool WebLocalStorage::Set(const std::string& name, const std::string& value, std::string* error) {
    nlohmann::json reply;
    return Call(kSet, name, value, reply, error);
}

bool WebLocalStorage::Remove(const std::string& name, std::string* error) {
    nlohmann::json reply;
    return Call(kRemove, name, {}, reply, error);
}

}  // namespace pd
