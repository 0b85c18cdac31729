#pragma once
// The dependency-injection container: one instance per type. Installers
// register instances in their binding step; then every component of the
// loaded scene that declares injection fields receives them, before any
// component is attached.

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/config/ConfigAsset.h"
#include "engine/config/TypeDescription.h"

namespace pd {

/// A readable name for a registered type, for set-up errors.
template <class T>
std::string DiTypeName() {
    if constexpr (std::is_base_of_v<ConfigAsset, T> && requires { T::StaticDescription(); }) {
        return T::StaticDescription().name();
    } else if constexpr (requires { typename T::value_type; } &&
                         std::is_same_v<T, std::vector<typename T::value_type>>) {
        return "list of " + DiTypeName<std::remove_pointer_t<typename T::value_type>>();
    } else {
        int status = 0;
        char* d = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
        std::string s = status == 0 && d ? d : typeid(T).name();
        std::free(d);
        return s;
    }
}

class DiContainer {
public:
    /// Registers `instance` (not owned) as the one instance of T. A second
    /// registration of the same type replaces the first and is reported.
    template <class T>
    void Bind(T* instance) {
        auto key = std::type_index(typeid(T));
        if (_instances.count(key)) _duplicates.push_back(DiTypeName<T>());
        _instances[key] = instance;
    }
    /// Registers a value the container keeps (a list of stages, say).
    template <class T>
    void BindValue(T value) {
        auto owned = std::make_shared<T>(std::move(value));
        _owned.push_back(owned);
        Bind<T>(owned.get());
    }
    template <class T>
    T* Resolve() const {
        auto it = _instances.find(std::type_index(typeid(T)));
        return it == _instances.end() ? nullptr : static_cast<T*>(it->second);
    }
    const std::vector<std::string>& duplicates() const { return _duplicates; }

private:
    std::map<std::type_index, void*> _instances;
    std::vector<std::shared_ptr<void>> _owned;
    std::vector<std::string> _duplicates;
};

/// Fills the injection fields one component declares.
class Injector {
public:
    Injector(const DiContainer& c, std::string componentName, std::vector<std::string>& errors)
        : _container(c), _component(std::move(componentName)), _errors(errors) {}

    /// A field holding a pointer to the registered instance of T.
    template <class T>
    void Field(const char* name, T*& field) {
        if (T* v = _container.Resolve<T>())
            field = v;
        else
            Missing<T>(name);
    }
    /// A field holding a copy of the registered value of T.
    template <class T>
    requires(!std::is_pointer_v<T>) void Field(const char* name, T& field) {
        if (const T* v = _container.Resolve<T>())
            field = *v;
        else
            Missing<T>(name);
    }

private:
    template <class T>
    void Missing(const char* field) {
        _errors.push_back(_component + ": field " + field + ": nothing is registered for " + DiTypeName<T>());
    }
    const DiContainer& _container;
    std::string _component;
    std::vector<std::string>& _errors;
};

/// Implemented by components that receive injected fields.
class Injectable {
public:
    /// Called once by the scene's set-up, before the component is attached.
    virtual void DeclareInjections(Injector& injector) = 0;

protected:
    ~Injectable() = default;
};

/// A config asset with a binding step that registers instances.
class Installer : public ConfigAsset {
    PD_CONFIG_ASSET(Installer)
public:
    virtual void InstallBindings(DiContainer& container) = 0;
};

/// The usual installer: registers its one `config` asset by its type.
template <class Config>
class ConfigInstaller : public Installer {
public:
    Config* config = nullptr;
    void InstallBindings(DiContainer& container) override {
        if (config) container.Bind<Config>(config);
    }
    /// The description of a ConfigInstaller<Config> type named `name`.
    template <class Self>
    static TypeDescription Describe(const char* name) {
        Config* Self::*member = &Self::config;
        return TypeDescription::Of<Self>(name).Field("config", member, {Bounds::Required<Config>()}).Build();
    }
};

}  // namespace pd
