#pragma once
// Base of every config asset: an authored object of a fixed type holding
// tuning values. Assets are loaded from content/config at start, live for
// the whole process and are shared; game code only reads them (the config
// inspector is the one writer at run time).

#include <string>

namespace pd {

class TypeDescription;

class ConfigAsset {
public:
    virtual ~ConfigAsset() = default;

    /// The asset's name, unique among all assets ("PaintingConfig", "Apple").
    const std::string& name() const { return _name; }
    void SetName(std::string n) { _name = std::move(n); }
    /// The file it was loaded from (empty for assets made in code).
    const std::string& sourceFile() const { return _sourceFile; }
    void SetSourceFile(std::string f) { _sourceFile = std::move(f); }

    /// The description of this asset's type: its public fields in order.
    virtual const TypeDescription& Description() const = 0;

private:
    std::string _name;
    std::string _sourceFile;
};

}  // namespace pd

/// Declares the description accessors of a config asset type:
///   class PaintingConfig : public ConfigAsset { PD_CONFIG_ASSET(PaintingConfig) public: ... };
/// and in the source file: const TypeDescription& PaintingConfig::StaticDescription() { ... }
#define PD_CONFIG_ASSET(Class)                                                                \
public:                                                                                       \
    static const ::pd::TypeDescription& StaticDescription();                                  \
    const ::pd::TypeDescription& Description() const override { return StaticDescription(); } \
                                                                                              \
private:
