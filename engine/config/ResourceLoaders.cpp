/*
 * Turns a content path and a type into a shared resource. LoadErased checks the path, looks in the
 * cache, then runs the loader that RegisteredErased wraps with its file check. Main holds one
 * shared instance, created on first use.
 */
#include "engine/config/ResourceLoaders.h"

#include <unistd.h>

#include "engine/io/RegularFile.h"

namespace pd {

bool ResourceLoaders::IsSafeRelativePath(const std::string& p, std::string* why) {
    auto fail = [&](const char* w) {
        if (why) *why = w;
        return false;
    };
    if (p.empty()) return fail("the path is empty");
    if (p[0] == '/') return fail("the path must be relative to the content folder");
    for (char c : p) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return fail("the path contains a control character");
        if (c == '\\') return fail("the path contains a backslash");
        if (c == ':') return fail("the path contains a colon");
    }
    // ".." is refused only as a whole segment: "a/../b" fails, "a..b" passes. The last segment
    // sets `start` to size + 1, which ends the loop.
    size_t start = 0;
    while (start <= p.size()) {
        size_t end = p.find('/', start);
        if (end == std::string::npos) end = p.size();
        std::string seg = p.substr(start, end - start);
        if (seg == "..") return fail("the path may not leave the content folder (\"..\")");
        start = end + 1;
    }
    return true;
}

std::shared_ptr<void> ResourceLoaders::LoadErased(std::type_index type, const std::string& rel, std::string* error) {
    std::string why;
    if (!IsSafeRelativePath(rel, &why)) {
        if (error) *error = why;
        return nullptr;
    }
    // The type is part of the key, so one path loaded as two types gives two entries and Load's
    // static cast stays valid.
    auto key = std::make_pair(type, rel);
    if (auto it = _cache.find(key); it != _cache.end()) return it->second;
    const ErasedLoad load = RegisteredErased(type);
    if (!load) {
        if (error) *error = "no loader for this kind of resource";
        return nullptr;
    }
    std::shared_ptr<void> r = load(_contentDir.empty() ? rel : _contentDir + "/" + rel, error);
    // Failures are not cached, so a later call tries again.
    if (r) _cache[key] = r;
    return r;
}

ResourceLoaders::ErasedLoad ResourceLoaders::RegisteredErased(std::type_index type) const {
    auto it = _loaders.find(type);
    if (it == _loaders.end()) return {};
    // A copy, so a wrapper registered over this loader still calls the old one.
    const ErasedLoader loader = it->second;
    return [loader](const std::string& full, std::string* error) -> std::shared_ptr<void> {
        if (loader.check == FileCheck::RegularFile) {
            const int fd = OpenRegularFile(full, error);
            if (fd < 0) return nullptr;
            ::close(fd);
        }
        return loader.load(full, error);
    };
}

ResourceLoaders& ResourceLoaders::Main() {
    static ResourceLoaders loaders;
    return loaders;
}

}  // namespace pd
