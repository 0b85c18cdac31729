/*
 * Takes the game from its options to the request for a first scene, and takes it down again. Data
 * passes through process-wide registries: resource loaders and templates are filled first because
 * the config loader is handed both, then the loaded assets are checked for what the scenes look up
 * by name. Only content without problems reaches the SDK and the scene manager, so a content error
 * leaves those two as they were. The registered scene builders read the asset database when they
 * run, not when they are registered.
 */
#include "game/scenes/GameBoot.h"

#include <filesystem>

#include "engine/app/Engine.h"
#include "engine/app/Log.h"
#include "engine/app/SceneManager.h"
#include "engine/audio/AudioClipFiles.h"
#include "engine/config/AssetDatabase.h"
#include "engine/config/FieldCodec.h"
#include "engine/config/JsonText.h"
#include "engine/config/ResourceLoaders.h"
#include "engine/config/TemplateRegistry.h"
#include "engine/config/TextAsset.h"
#include "engine/io/RegularFile.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/text/PrintableText.h"
#include "game/core/SceneInstallerList.h"
#include "game/devtools/ScriptableInspectorConfig.h"
#include "game/publisher/ZelkRemoteConfig.h"
#include "game/scenes/GameConfigTypes.h"
#include "game/scenes/GameTemplates.h"
#include "game/scenes/LoadingScene.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/MainSceneDevTools.h"
#include "game/scenes/SharedModels.h"
#include "packages/publisher_sdk/AnalyticsFileSink.h"
#include "packages/publisher_sdk/PublisherSdk.h"
#include "packages/publisher_sdk/PublisherSdkPump.h"

namespace pd {

namespace {

/// The largest text resource read (a translation table is a few kilobytes).
constexpr size_t kMaxTextResourceBytes = 16u << 20;

/// Textures are PNG files; materials are small JSON files
/// {"color": [r, g, b, a], "shading": "Lit|Unlit|Transparent", "smoothness": s};
/// clips are WAV files or synth songs (rendered only where they are heard);
/// text resources are read as they are. Every loader reads its file once,
/// through ReadRegularFile, which also refuses what is not a regular file.
void RegisterResourceLoaders(ResourceLoaders& resources) {
    constexpr auto kReadByLoader = ResourceLoaders::FileCheck::ReadByLoader;
    resources.Register<AudioClip>(
        [](const std::string& path, std::string* error) -> std::shared_ptr<AudioClip> {
            std::vector<uint8_t> bytes;
            if (!ReadRegularFile(path, bytes, error)) return nullptr;
            return AudioClipFromBytes(path, bytes, error);
        },
        kReadByLoader);
    resources.Register<TextAsset>(
        [](const std::string& path, std::string* error) -> std::shared_ptr<TextAsset> {
            auto t = std::make_shared<TextAsset>();
            // Reads straight into the new asset, up to 16 << 20 = 16,777,216 bytes; on failure the
            // half-made asset is dropped with its pointer.
            if (!ReadRegularFile(path, t->text, error, kMaxTextResourceBytes)) return nullptr;
            // Keeps the extension, unlike the names of textures and materials: "words.csv" stays
            // "words.csv", while "Oak.png" becomes "Oak".
            t->name = std::filesystem::path(path).filename().string();
            t->path = path;
            return t;
        },
        kReadByLoader);
    resources.Register<Texture>(
        [](const std::string& path, std::string* error) -> std::shared_ptr<Texture> {
            std::vector<uint8_t> bytes;
            if (!ReadRegularFile(path, bytes, error)) return nullptr;
            auto t = Texture2D::LoadFromBytes(std::move(bytes), path, error);
            if (t) t->SetName(std::filesystem::path(path).stem().string());
            return t;
        },
        kReadByLoader);
    resources.Register<Material>(
        [](const std::string& path, std::string* error) -> std::shared_ptr<Material> {
            std::string text;
            if (!ReadTextFile(path, text, error)) return nullptr;
            auto j = ParseJsonText(text, error);
            if (!j) return nullptr;
            auto m = std::make_shared<Material>(std::filesystem::path(path).stem().string());
            ConfigErrors problems;
            LoadContext ctx;
            ctx.file = path;
            ctx.errors = &problems;
            // The object test sits in the loop condition because only an object's entries have
            // keys; an array element has none to ask for. Settings the file leaves out keep the
            // values the Material was constructed with.
            for (auto it = j->begin(); j->is_object() && it != j->end(); ++it) {
                // The chain ends in a negated test: "shading": "Lit" makes it false, so nothing is
                // added and the shading stays as constructed. "shading": "Glossy", or a number
                // there, gets the same message as an unknown key.
                if (it.key() == "color")
                    FieldCodec<Color>::FromJson(*it, m->color, ctx, it.key());
                else if (it.key() == "smoothness")
                    FieldCodec<float>::FromJson(*it, m->smoothness, ctx, it.key());
                else if (it.key() == "shading" && it->is_string() && *it == "Unlit")
                    m->shading = Material::Shading::Unlit;
                else if (it.key() == "shading" && it->is_string() && *it == "Transparent")
                    m->shading = Material::Shading::Transparent;
                else if (!(it.key() == "shading" && it->is_string() && *it == "Lit"))
                    problems.Add(path, it.key(), "unknown material setting (color, shading, smoothness)");
            }
            // An array or a bare number skipped the loop and would otherwise pass as a material
            // with default settings.
            if (!j->is_object()) problems.Add(path, "", "expected an object");
            // One bad setting rejects the whole material; `error` is a single string, so only the
            // first problem is passed on.
            if (!problems.empty()) {
                if (error) *error = problems.all().front().ToString();
                return nullptr;
            }
            return m;
        },
        kReadByLoader);
}

/// The SDK's pump and the analytics file of the running game.
PublisherSdkPump g_sdkPump;
// Owns the sink that the SDK is given as a bare pointer, so it is replaced or freed only after
// PublisherSdk::Reset().
std::unique_ptr<AnalyticsFileSink> g_analytics;

/// Checks the --remote-config file; its text in `text`. False after logging.
bool ReadRemoteConfig(const std::string& path, std::string& text) {
    std::string error;
    if (!ReadTextFile(path, text, &error)) {
        Log::Error("--remote-config: " + QuotedText(path) + " " + error);
        return false;
    }
    // Applies the text to throwaway settings just to collect its problems before any content
    // loads. BootGame applies the same text again over sdk.json and does not look at the result
    // there, as it was checked here.
    PublisherSdkSettings probe;
    const std::vector<std::string> problems = probe.Apply(text);
    for (const std::string& p : problems) Log::Error("--remote-config: " + PrintableText(path) + ": " + p);
    return problems.empty();
}

/// The assets the scenes take by name, and the game scene's installers.
void CheckSceneContent(const AssetDatabase& assets, const std::string& configDir, ConfigErrors& errors) {
    // The list must exist and is also checked against the installer types the game scene needs, so
    // a mismatch shows at start rather than when the scene is built.
    if (auto* list = assets.Find<SceneInstallerList>(kMainSceneInstallerList))
        list->CheckFor(MainSceneInstallerTypes(), errors);
    else
        errors.Add(configDir, "", std::string("no SceneInstallerList named \"") + kMainSceneInstallerList + "\"");
    if (!assets.Find<ZelkRemoteConfig>(kRemoteConfigAssetName))
        errors.Add(configDir, "", std::string("no ZelkRemoteConfig named \"") + kRemoteConfigAssetName + "\"");
    if (!assets.Find<ScriptableInspectorConfig>(kInspectorConfigAssetName))
        errors.Add(configDir, "",
                   std::string("no ScriptableInspectorConfig named \"") + kInspectorConfigAssetName + "\"");
}

/// The SDK's settings from content/sdk.json.
void ReadSdkSettings(const std::string& file, PublisherSdkSettings& settings, ConfigErrors& errors) {
    std::string text, error;
    if (!ReadTextFile(file, text, &error)) return errors.Add(file, "", error);
    for (const std::string& p : settings.Apply(text)) errors.Add(file, "", p);
}

}  // namespace

int BootGame(const GameOptions& options) {
    // Built once, on the first call, and shared by later boots in the same process. Static storage
    // also keeps the pointer in Services valid after this function returns.
    static const ConfigTypeRegistry types = [] {
        ConfigTypeRegistry t;
        RegisterGameConfigTypes(t);
        return t;
    }();

    // 1. The files the command line named.
    std::string remoteConfig;
    if (!options.remoteConfigPath.empty() && !ReadRemoteConfig(options.remoteConfigPath, remoteConfig)) return 2;
    // Kept local until the content has passed: a start that fails before then releases this sink
    // and leaves the one of a previous boot in place.
    std::unique_ptr<AnalyticsFileSink> analytics;
    if (!options.analyticsPath.empty()) {
        analytics = std::make_unique<AnalyticsFileSink>(options.analyticsPath);
        if (!analytics->ok()) {
            Log::Error("--analytics: " + analytics->error());
            return 2;
        }
    }

    // 2. The content.
    ConfigErrors errors;
    std::error_code ec;
    if (!std::filesystem::is_directory(options.contentDir + "/config", ec)) {
        errors.Add(options.contentDir, "", "not a content folder (it has no config/ folder)");
        return 3;
    }
    ResourceLoaders& resources = ResourceLoaders::Main();
    resources.SetContentDir(options.contentDir);
    RegisterResourceLoaders(resources);
    if (options.adjustResourceLoaders) options.adjustResourceLoaders(resources);
    TemplateRegistry::Main().Clear();
    ClearSharedModels();
    BuildGameTemplates(TemplateRegistry::Main());

    AssetDatabase& assets = AssetDatabase::Main();
    assets.Clear();
    AssetDatabase::Services services{&types, &TemplateRegistry::Main(), &resources};
    assets.LoadFolder(options.contentDir + "/config", services, errors);
    // Runs only after a load without problems; otherwise an asset that failed to load could be
    // reported a second time here as missing.
    if (errors.empty()) CheckSceneContent(assets, options.contentDir + "/config", errors);
    PublisherSdkSettings sdk;
    // Not skipped after config errors, so one run reports the problems of both.
    ReadSdkSettings(options.contentDir + "/sdk.json", sdk, errors);
    if (!errors.empty()) {
        Log::Error("The content has " + std::to_string(errors.size()) + " problem(s); the game cannot start");
        return 3;
    }

    // 3. The publisher SDK stand-in: content/sdk.json, the remote settings over it.
    if (!remoteConfig.empty()) sdk.Apply(remoteConfig);
    // The previous boot's SDK state goes first, while its sink still exists; the assignment to
    // g_analytics below destroys that sink.
    PublisherSdk::Reset();
    PublisherSdk::Configure(sdk);
    g_analytics = std::move(analytics);
    PublisherSdk::SetAnalyticsSink(g_analytics.get());
    if (Engine* engine = Engine::Current()) {
        // Removing first keeps the pump from being added twice when the game boots again on the
        // same engine.
        engine->RemoveSystem(&g_sdkPump);
        engine->AddSystem(&g_sdkPump);
    }

    // 4. The scenes.
    const std::string loadingLayout = options.contentDir + "/layout/Loading.json";
    const std::string mainLayout = options.contentDir + "/layout/Main.json";
    // The layout path is captured by value because the builder can run after BootGame has
    // returned.
    SceneManager::Register("Loading", [loadingLayout](Scene& scene) {
        return BuildLoadingScene(scene, AssetDatabase::Main(), loadingLayout);
    });
    SceneManager::Register(
        "Main", [mainLayout](Scene& scene) { return BuildMainScene(scene, AssetDatabase::Main(), mainLayout); });
    if (options.startScene.empty()) return 0;
    if (!SceneManager::IsRegistered(options.startScene)) {
        Log::Error("--scene: no scene named " + QuotedText(options.startScene) + " (the scenes are Loading and Main)");
        return 2;
    }
    SceneManager::LoadScene(options.startScene);
    return 0;
}

// The order follows who uses what. The scene goes first, as its components use the assets,
// templates and SDK. The pump leaves the engine before the SDK is reset, and the sink is freed
// after the reset because the SDK was given a pointer to it. The resource cache is emptied last,
// after the assets and templates that may hold loaded resources.
void ShutdownGame() {
    SceneManager::UnloadActive();
    if (Engine* engine = Engine::Current()) engine->RemoveSystem(&g_sdkPump);
    PublisherSdk::Reset();
    g_analytics.reset();
    AssetDatabase::Main().Clear();
    TemplateRegistry::Main().Clear();
    ClearSharedModels();
    ResourceLoaders::Main().ClearCache();
}

}  // namespace pd
