/*
 * Picks one font file and builds the text layout engine from it. The environment variable is tried
 * first, then the table's entries in order, and the search stops at the first regular file.
 * Failure travels as an empty path or a null pointer, with the reason already logged where it
 * arose.
 */
#include "apps/paintduel/GameFont.h"

#include <cstdlib>
#include <filesystem>

#include "engine/app/Log.h"
#include "engine/config/JsonText.h"

namespace pd {

std::string FindGameFontFile(const std::string& contentDir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // A variable that is set but empty counts as unset. Its path is used as given, so a relative
    // one starts at the working folder and not at `contentDir`.
    if (const char* env = std::getenv("PD_FONT_FILE"); env && *env) {
        if (fs::is_regular_file(env, ec)) return env;
        Log::Warning(std::string("PD_FONT_FILE: \"") + env + "\" is not a file; using content/text/Fonts.json");
    }
    const std::string table = contentDir + "/text/Fonts.json";
    std::string text, error;
    if (!ReadTextFile(table, text, &error)) {
        Log::Warning("text: " + error + "; labels are not drawn");
        return {};
    }
    auto json = ParseJsonText(text, &error);
    if (!json) {
        Log::Warning("text: " + table + ": " + error + "; labels are not drawn");
        return {};
    }
    // The tests run left to right, so "fonts" is looked up only in an object that has it.
    if (!json->is_object() || !json->contains("fonts") || !(*json)["fonts"].is_array()) {
        Log::Warning("text: " + table + ": fonts: expected a list of font file paths; labels are not drawn");
        return {};
    }
    const auto& fonts = (*json)["fonts"];
    for (size_t i = 0; i < fonts.size(); ++i) {
        // A bad entry costs only itself: the loop goes on, and the warning counts from 0.
        if (!fonts[i].is_string()) {
            Log::Warning("text: " + table + ": fonts[" + std::to_string(i) + "]: expected a path");
            continue;
        }
        fs::path p = fonts[i].get<std::string>();
        // With `contentDir` "content", "fonts/a.ttf" becomes "content/fonts/a.ttf"; an absolute
        // path stays as it is.
        if (p.is_relative()) p = fs::path(contentDir) / p;
        if (fs::is_regular_file(p, ec)) return p.string();
    }
    // An empty list ends here too.
    Log::Warning("text: none of the fonts listed in " + table +
                 " is installed (tools/setup.sh installs fonts-comfortaa); labels are not drawn");
    return {};
}

std::unique_ptr<text::TextLayout> LoadGameFont(const std::string& contentDir) {
    const std::string file = FindGameFontFile(contentDir);
    if (file.empty()) return nullptr;
    std::string error;
    // Only the file found is loaded; if that fails, later table entries are not tried.
    auto face = text::FontFace::Load(file, &error);
    if (!face) {
        Log::Warning("text: " + error + "; labels are not drawn");
        return nullptr;
    }
    return std::make_unique<text::TextLayout>(std::move(face));
}

}  // namespace pd
