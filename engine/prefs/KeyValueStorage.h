#pragma once
// A persistent store of named text entries, such as a browser's
// localStorage: what KeyValuePreferencesStore keeps its values in.
//
// Every call may fail (a browser in private mode refuses the storage, a
// full storage refuses a write): it then returns false and sets `*error` to
// a short reason. Text is UTF-8 on this side; what the backend stores it as
// is its own business.

#include <string>
#include <utility>
#include <vector>

namespace pd {

class KeyValueStorage {
public:
    using Entry = std::pair<std::string, std::string>;  ///< name, value
    virtual ~KeyValueStorage() = default;

    /// Appends every entry whose name starts with `prefix` to `out`, in no
    /// particular order.
    virtual bool List(const std::string& prefix, std::vector<Entry>& out, std::string* error) = 0;
    /// Creates or replaces the entry `name`.
    virtual bool Set(const std::string& name, const std::string& value, std::string* error) = 0;
    /// Removes the entry `name`; removing a missing entry succeeds.
    virtual bool Remove(const std::string& name, std::string* error) = 0;
};

}  // namespace pd
