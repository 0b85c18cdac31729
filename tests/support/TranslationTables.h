#pragma once
// Translation tables made in code for tests, and a language controller that
// uses one:
//
//   auto table = testing::MakeTranslationConfig("KEY;en-us;fr-fr\nLEVEL;Level;Niveau");
//   testing::AddTranslationController(fixture.scene(), *table);  // before the scene goes live

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/localisation/TranslationConfig.h"
#include "game/localisation/TranslationController.h"
#include "packages/di/SceneInjection.h"

namespace pd::testing {

inline std::unique_ptr<TranslationConfig> MakeTranslationConfig(std::string text,
                                                                std::vector<LanguageCodeEntry> expected = {}) {
    auto config = std::make_unique<TranslationConfig>();
    config->SetName("TranslationConfig");
    auto csv = std::make_shared<TextAsset>();
    csv->name = "translations.csv";
    csv->path = "test/translations.csv";
    csv->text = std::move(text);
    config->translationCSV = std::move(csv);
    config->expectedLanguages = std::move(expected);
    return config;
}

/// A controller on its own object, its table injected as the scene's
/// binding would; add it before the scene goes live.
inline TranslationController& AddTranslationController(Scene& scene, TranslationConfig& config) {
    auto& controller = scene.CreateObject("TranslationController").AddComponent<TranslationController>();
    DiContainer container;
    container.Bind<TranslationConfig>(&config);
    BindScene(scene, {}, container);
    return controller;
}

}  // namespace pd::testing
