/*
 * Runs the installers, then walks the components under each root and lets the injectable ones pull
 * their fields from the container. Errors gather in one list instead of stopping the run, so a
 * single load reports them all.
 */
#include "packages/di/SceneInjection.h"

#include "engine/app/Log.h"

namespace pd {

const TypeDescription& Installer::StaticDescription() {
    static const TypeDescription d = TypeDescription::Of<Installer>("Installer").Build();
    return d;
}

std::vector<std::string> BindScene(Scene& scene, const std::vector<Installer*>& installers, DiContainer& container) {
    std::vector<std::string> errors;
    for (Installer* i : installers)
        if (i) i->InstallBindings(container);
    // By now the later registration has replaced the earlier one, so the fields below receive the
    // last instance bound.
    for (const auto& d : container.duplicates()) errors.push_back("two installers register " + d);

    std::vector<Component*> components;
    for (const auto& root : scene.roots()) root->GetComponentsInChildren<Component>(components);
    for (Component* c : components) {
        auto* target = dynamic_cast<Injectable*>(c);
        if (!target) continue;
        Injector injector(container, std::string(c->TypeName()) + " on \"" + c->gameObject().Path() + "\"", errors);
        target->DeclareInjections(injector);
    }
    for (const auto& e : errors) Log::Error("Scene set-up: " + e);
    return errors;
}

}  // namespace pd
