/*
 * Describes the installer list and checks it against the types a scene needs. The check groups the
 * entries by type name, then reports required types with no entry and types with several,
 * collecting all problems in one pass instead of stopping at the first.
 */
#include "game/core/SceneInstallerList.h"

#include <map>

#include "engine/config/FieldCodec.h"

namespace pd {

const TypeDescription& SceneInstallerList::StaticDescription() {
    static const TypeDescription d =
        TypeDescription::Of<SceneInstallerList>("SceneInstallerList")
            .Field("installers", &SceneInstallerList::installers, {Bounds::NoneMissing<Installer>()})
            .Build();
    return d;
}

bool SceneInstallerList::CheckFor(const std::vector<std::string>& required, ConfigErrors& errors) const {
    // The caller's list may already hold errors from elsewhere, so the result depends on growth
    // from here, not on the list being empty.
    const size_t before = errors.size();
    std::string needed;
    for (const std::string& r : required) needed += (needed.empty() ? "" : ", ") + r;
    // One message covers an empty list; without this return, each required type would be reported
    // as well.
    if (installers.empty()) {
        errors.Add(sourceFile(), "installers", "lists no installer; the scene needs " + needed);
        return false;
    }
    // Entries by installer type, in list order.
    std::map<std::string, std::vector<size_t>> byType;
    // The map sorts by name, so this keeps the order of first appearance for the messages.
    std::vector<std::string> order;
    for (size_t i = 0; i < installers.size(); ++i) {
        // Null entries are skipped but keep their place, so reported indices match the authored
        // list.
        if (!installers[i]) continue;
        const std::string type = AssetTypeName(*installers[i]);
        // Must be tested before the push below, while the type's list is still empty on its first
        // entry.
        if (byType[type].empty()) order.push_back(type);
        byType[type].push_back(i);
    }
    for (const std::string& r : required)
        if (byType[r].empty()) errors.Add(sourceFile(), "installers", "lists no " + r + "; the scene needs " + needed);
    // Covers every listed type, required or not. Types A, B, A give A the entries 0 and 2,
    // reported as listed 2 times; B has one entry and is passed over.
    for (const std::string& type : order) {
        const std::vector<size_t>& at = byType[type];
        if (at.size() < 2) continue;
        std::string entries;
        for (size_t i : at)
            entries += (entries.empty() ? "" : ", ") + std::to_string(i) + " (\"" + installers[i]->name() + "\")";
        errors.Add(sourceFile(), "installers",
                   "lists " + type + " " + std::to_string(at.size()) + " times, at entries " + entries +
                       "; the scene needs it once");
    }
    return errors.size() == before;
}

}  // namespace pd
