#pragma once
// The browser's localStorage as a KeyValueStorage (web build only). Every
// call catches what the browser throws (storage disabled, private mode,
// quota exceeded) and reports it as a failure with the browser's message.

#include "engine/prefs/KeyValueStorage.h"

namespace pd {

class WebLocalStorage : public KeyValueStorage {
public:
    bool List(const std::string& prefix, std::vector<Entry>& out, std::string* error) override;
    bool Set(const std::string& name, const std::string& value, std::string* error) override;
    bool Remove(const std::string& name, std::string* error) override;
};

}  // namespace pd
