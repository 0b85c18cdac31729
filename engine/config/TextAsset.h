#pragma once
// A text resource that a config asset names by path under the content
// folder (a translation table, say): the file's bytes, unchanged, and where
// they came from for messages. Loaded through ResourceLoaders like any
// resource, so it is read once and shared.

#include <string>

namespace pd {

struct TextAsset {
    /// The file's name ("translations.csv"), as the config inspector shows it.
    std::string name;
    /// The file it was read from, as messages name it.
    std::string path;
    /// The whole contents; no encoding is assumed or checked here.
    std::string text;
};

}  // namespace pd
