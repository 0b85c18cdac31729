#pragma once
// One problem found while loading or validating content: the file, the
// place in it and what is wrong.

#include <string>
#include <vector>

namespace pd {

struct ConfigError {
    std::string file;       ///< path of the file, as given to the loader
    std::string fieldPath;  ///< "paintActivateDelay", "items[2].itemColors", or "" for the whole file
    std::string problem;

    /// "file: fieldPath: problem" (or "file: problem").
    std::string ToString() const;
};

/// Collects problems; each is also written to the log as an error.
class ConfigErrors {
public:
    void Add(std::string file, std::string fieldPath, std::string problem);
    bool empty() const { return _errors.empty(); }
    size_t size() const { return _errors.size(); }
    const std::vector<ConfigError>& all() const { return _errors; }

private:
    std::vector<ConfigError> _errors;
};

}  // namespace pd
