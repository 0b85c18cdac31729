#pragma once
// Loaders for resources that config files name by path under the content
// folder (textures, audio clips, materials). The game registers one loader
// per resource type; loaded resources are cached by path.
//
// Paths are relative to the content folder and may not leave it: an
// absolute path, a ".." segment, a backslash or a control character is
// refused before anything touches the file system. A loader only sees paths
// of regular files (see Register).

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

namespace pd {

class ResourceLoaders {
public:
    template <class T>
    using Loader = std::function<std::shared_ptr<T>(const std::string& fullPath, std::string* error)>;

    void SetContentDir(std::string dir) { _contentDir = std::move(dir); }
    const std::string& contentDir() const { return _contentDir; }

    /// What is checked before a loader sees a path.
    enum class FileCheck {
        RegularFile,  ///< the path must lead to a regular file (links followed); the usual case
        /// the loader reads its file with ReadRegularFile, which refuses the
        /// same paths with the same words: no separate open beforehand
        ReadByLoader,
        None,  ///< stand-in loaders that read no file (tests, fuzzing)
    };

    /// Registers the loader of T's. With FileCheck::RegularFile a path that
    /// leads to a folder, a FIFO, a device or nothing is refused before the
    /// loader runs ("is a folder, not a regular file"), without blocking on
    /// a FIFO.
    template <class T>
    void Register(Loader<T> loader, FileCheck check = FileCheck::RegularFile) {
        _loaders[std::type_index(typeid(T))] = {
            [loader](const std::string& p, std::string* e) -> std::shared_ptr<void> { return loader(p, e); }, check};
    }

    /// The loader registered for T's now, with its file check folded in:
    /// calling it with a full path does what Load() does for a path it has
    /// not cached. Empty when none is registered. For wrapping a loader:
    /// take it, then register one (with FileCheck::None) that handles some
    /// paths itself and passes the others on.
    template <class T>
    Loader<T> Registered() const {
        auto erased = RegisteredErased(std::type_index(typeid(T)));
        if (!erased) return {};
        return [erased](const std::string& p, std::string* e) { return std::static_pointer_cast<T>(erased(p, e)); };
    }

    /// The resource at `relativePath`, loaded once; nullptr with `error` set
    /// when the path is unsafe, no loader is registered or loading fails.
    template <class T>
    std::shared_ptr<T> Load(const std::string& relativePath, std::string* error) {
        return std::static_pointer_cast<T>(LoadErased(std::type_index(typeid(T)), relativePath, error));
    }

    /// Whether `relativePath` stays inside the content folder.
    static bool IsSafeRelativePath(const std::string& relativePath, std::string* why);

    void ClearCache() { _cache.clear(); }
    static ResourceLoaders& Main();

private:
    using ErasedLoad = std::function<std::shared_ptr<void>(const std::string&, std::string*)>;
    ErasedLoad RegisteredErased(std::type_index type) const;
    std::shared_ptr<void> LoadErased(std::type_index type, const std::string& relativePath, std::string* error);

    std::string _contentDir;
    struct ErasedLoader {
        std::function<std::shared_ptr<void>(const std::string&, std::string*)> load;
        FileCheck check = FileCheck::RegularFile;
    };
    std::map<std::type_index, ErasedLoader> _loaders;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> _cache;
};

}  // namespace pd
