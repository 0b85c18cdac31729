#include "game/scenes/MainScenePublisher.h"

#include <cassert>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextLabel.h"
#include "game/publisher/ZelkFeatureGate.h"
#include "game/publisher/ZelkRemoteConfig.h"
#include "game/publisher/ZelkRemoteVersionLabel.h"
#include "game/scenes/UiBuilders.h"

namespace pd {

namespace {

const Color kLink{0.33f, 0.62f, 0.95f, 1};
const Color kReward{0.36f, 0.75f, 0.42f, 1};
const Color kInk{0.2f, 0.18f, 0.22f, 1};
const Color kNote{0.45f, 0.42f, 0.47f, 1};

/// The settings panel: the body of the settings window (its "Panel" child).
GameObject& SettingsPanel(const MainSceneObjects& o) {
    assert(o.settingsPanel && "BuildMainPublisher(): the settings window is built first");
    return *o.settingsPanel;
}

}  // namespace

void BuildMainPublisher(Scene& scene, MainSceneObjects& o) {
    o.publisher = &scene.CreateObject("Publisher");

    GameObject& settings = SettingsPanel(o);
    o.versionLabel = &ui::Rect(settings, "VersionLabel");
    auto& version = o.versionLabel->AddComponent<TextLabel>();
    version.fontSize = 30;
    version.color = kNote;
    o.privacyPolicyButton =
        &ui::AddTranslatedButton(settings, "PrivacyPolicyButton", "PRIVACY", kLink, o.translatedLabels).gameObject();
    o.termsOfUseButton =
        &ui::AddTranslatedButton(settings, "TermsOfUseButton", "TERMS", kLink, o.translatedLabels).gameObject();

    // The stage-finished window's offers: a button offered whenever the
    // window opens, and a group shown only once an ad layer says a video is
    // ready (hidden until then).
    o.rewardedVideo = &ui::Stretch(*o.finished, "RewardedVideo");
    o.rewardedVideoButton =
        &ui::AddTranslatedButton(*o.rewardedVideo, "RewardedVideoButton", "BONUS_VIDEO", kReward, o.translatedLabels)
             .gameObject();
    o.rewardedVideoGroup = &ui::Rect(*o.rewardedVideo, "RewardedVideoGroup");
    ui::AddImage(*o.rewardedVideoGroup, Color{1, 0.97f, 0.92f, 1}, 24);
    ui::AddTranslatedLabel(*o.rewardedVideoGroup, "BONUS_VIDEO_READY", kInk, o.translatedLabels);
    auto& group = o.rewardedVideoGroup->AddComponent<CanvasGroup>();
    group.alpha = 0;
    group.interactable = false;
    group.blocksRaycasts = false;
    // Where no offers are made, a line about what comes next takes their place.
    o.nextStageHint = &ui::Rect(*o.finished, "NextStageHint");
    ui::AddTranslatedLabel(*o.nextStageHint, "NEXT_STAGE_HINT", kNote, o.translatedLabels);
}

bool WireMainPublisher(const MainSceneObjects& o, ZelkRemoteConfig& features, ConfigErrors& errors) {
    // Each object goes when its feature is off, or (`whenOn`) when it is on.
    struct Gate {
        GameObject* object;
        const char* featureId;
        bool whenOn;
    } gates[] = {
        {o.skipButton, "skipButton", false},      {o.rewardedVideo, "rewardedVideo", false},
        {o.nextStageHint, "rewardedVideo", true}, {o.devPanel, "devtools", false},
        {o.inspector, "devtools", false},
    };
    bool ok = true;
    for (const Gate& g : gates) {
        ZelkFeatureGate* gate = nullptr;
        if (g.object && g.whenOn) gate = g.object->GetComponent<ZelkDestroyOnFeatureEnabled>();
        if (g.object && !g.whenOn) gate = g.object->GetComponent<ZelkDestroyOnFeatureDisabled>();
        assert(gate && "WireMainPublisher(): a gate the attach-order list adds is missing");
        gate->featureId = g.featureId;
        bool listed = false;
        for (const ZelkConfigurableFeature& f : features.configurableFeatures) listed |= f.featureId == g.featureId;
        if (!listed) {
            errors.Add(
                features.sourceFile(), "configurableFeatures",
                std::string("has no feature \"") + g.featureId + "\", which \"" + g.object->Path() + "\" is gated by");
            ok = false;
        }
    }
    if (auto* label = o.versionLabel->GetComponent<ZelkRemoteVersionLabel>()) label->configFile = &features;
    return ok;
}

}  // namespace pd
