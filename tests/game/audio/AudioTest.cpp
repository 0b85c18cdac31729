// Music and sound effects: the stored switches (a missing key is on, only 1
// is on), the theme that plays on muted, toggles that show what the
// controller answers, result sounds that play through the mute, the one
// request an SFXButton makes, and one-shots that overlap.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/audio/MusicController.h"
#include "game/audio/MusicEnabledToggle.h"
#include "game/audio/SFXButton.h"
#include "game/audio/SFXController.h"
#include "game/audio/SFXEnabledToggle.h"
#include "game/stages/StagesControllerChannels.h"
#include "packages/di/SceneInjection.h"
#include "tests/support/ChannelWatcher.h"
#include "tests/support/SceneFixture.h"

namespace pd {
namespace {

// Builds a clip of zero samples, 1000 for each second: 0.3 s gives 300 and the 60 s theme 60000.
// The tests go by a clip's name and length, not its sound.
std::shared_ptr<AudioClip> Clip(const std::string& name, float seconds) {
    return std::make_shared<AudioClip>(name, 1000, 1, std::vector<int16_t>(static_cast<size_t>(seconds * 1000)));
}

/// The two controllers on their sources and the two toggles, with clips
/// named after their fields; the stored switches are set before the scene
/// goes live and its first frame runs.
class AudioTest : public ::testing::Test {
protected:
    // Builds a whole new scene, so a test may call it once per case. An empty optional leaves its
    // key unset, which is how a fresh install is played. The order matters: switches and clips
    // first, then the objects, then injection, and only then GoLive, so that the controllers find
    // everything in place when they start. It returns void because ASSERT_TRUE needs that.
    void Start(std::optional<int> storedMusic, std::optional<int> storedSfx) {
        f.reset();  // one scene at a time
        // The reset above is needed because make_unique builds the new fixture before the
        // assignment would destroy the old one.
        f = std::make_unique<testing::SceneFixture>(/*live=*/false);
        testing::SceneFixture& fixture = *f;
        // The history is static and outlives a scene, so starts from an earlier case or test would
        // otherwise show up in Plays().
        NullAudioOutput::ClearHistory();
        if (storedMusic) fixture.prefs().SetInt("MusicEnabled", *storedMusic);
        if (storedSfx) fixture.prefs().SetInt("SfxEnabled", *storedSfx);
        musicConfig.theme = Clip("theme", 60);
        sfxConfig.tapPositive = Clip("tap_positive", 0.3f);
        sfxConfig.tapNegative = Clip("tap_negative", 0.3f);
        sfxConfig.tapPurchase = Clip("tap_purchase", 0.3f);
        sfxConfig.stageSuccess = Clip("stage_success", 2);
        sfxConfig.stageFailure = Clip("stage_failure", 2);

        Scene& scene = fixture.scene();
        GameObject& m = scene.CreateObject("MusicController");
        musicSource = &m.AddComponent<AudioSource>();
        musicSource->loop = true;
        m.AddComponent<MusicController>();
        GameObject& s = scene.CreateObject("SFXController");
        sfxSource = &s.AddComponent<AudioSource>();
        sfx = &s.AddComponent<SFXController>();
        music = m.GetComponent<MusicController>();
        musicToggle = &Toggle<MusicEnabledToggle>("MusicEnabledToggle");
        sfxToggle = &Toggle<SFXEnabledToggle>("SFXEnabledToggle");

        // Both toggles and both controllers already exist here, so one BindScene call covers them.
        // The configs are bound by address.
        DiContainer container;
        container.Bind(&musicConfig);
        container.Bind(&sfxConfig);
        ASSERT_TRUE(BindScene(scene, {}, container).empty());
        fixture.GoLive();
        fixture.StepFrames(1);
    }

    // Needs f to be set. The picture and the Button sit on the toggle's own object, where Click
    // and Shown look for them.
    template <class T>
    T& Toggle(const char* name) {
        GameObject& o = f->scene().CreateObject(name);
        auto& image = o.AddComponent<Image>();
        o.AddComponent<Button>();
        auto& t = o.AddComponent<T>();
        t.image = &image;
        t.activeSprite = onSprite;
        t.inactiveSprite = offSprite;
        return t;
    }
    static void Click(Component& c) { c.GetComponent<Button>()->Invoke(); }
    // Both sprites are 1 × 1 textures, so the tests tell them apart by address, not by content.
    static const Texture* Shown(Component& toggle) { return toggle.GetComponent<Image>()->sprite.get(); }
    /// Every start on the null output since the scene went live, as "source clip (one-shot, muted)".
    static std::vector<std::string> Plays() {
        std::vector<std::string> out;
        for (const auto& p : NullAudioOutput::History())
            out.push_back(p.sourceObjectName + " " + p.clipName + (p.oneShot ? " one-shot" : " main") +
                          (p.muted ? " muted" : ""));
        return out;
    }

    std::unique_ptr<testing::SceneFixture> f;
    MusicConfig musicConfig;
    SFXConfig sfxConfig;
    std::shared_ptr<Texture> onSprite = std::make_shared<Texture2D>(1, 1),
                             offSprite = std::make_shared<Texture2D>(1, 1);
    // Borrowed from the scene that f owns. Each Start sets them anew; the old ones die with the
    // old scene.
    AudioSource *musicSource = nullptr, *sfxSource = nullptr;
    MusicController* music = nullptr;
    SFXController* sfx = nullptr;
    MusicEnabledToggle* musicToggle = nullptr;
    SFXEnabledToggle* sfxToggle = nullptr;
};

// The watcher is set up before Start, since the two events it expects are raised while Start runs.
TEST_F(AudioTest, AFreshInstallPlaysTheThemeAudiblyAndShowsBothSwitchesOn) {
    testing::ChannelWatcher watch;
    watch.Watch(MusicController::MusicEnabled);
    watch.Watch(SFXController::SoundEffectsEnabled);
    Start(std::nullopt, std::nullopt);
    EXPECT_EQ(Plays(), (std::vector<std::string>{"MusicController theme main"}));
    EXPECT_TRUE(musicSource->isPlaying());
    EXPECT_FALSE(musicSource->mute || sfxSource->mute);
    EXPECT_EQ(Shown(*musicToggle), onSprite.get());
    EXPECT_EQ(Shown(*sfxToggle), onSprite.get());
    EXPECT_EQ(watch.events, (std::vector<std::string>{"MusicController.MusicEnabled [true]",
                                                      "SFXController.SoundEffectsEnabled [true]"}));
    EXPECT_FALSE(f->prefs().HasKey("MusicEnabled") || f->prefs().HasKey("SfxEnabled")) << "nothing stored";
}

// Both switches get the same stored value, and each case runs in a new scene. A toggle flips the
// on/off reading, not the number: a stored 2 reads as off, so the click stores 1.
TEST_F(AudioTest, OnlyAStoredOneIsOnAndAToggleStoresOneOrZero) {
    struct Case {
        const char* name;
        std::optional<int> stored;
        bool on;
        int storedAfterToggle;
    } cases[] = {
        {"missing", std::nullopt, true, 0},
        {"1", 1, true, 0},
        {"0", 0, false, 1},
        {"2", 2, false, 1},
        {"-1", -1, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(c.stored, c.stored);
        EXPECT_EQ(music->canPlay(), c.on);
        EXPECT_EQ(sfx->canPlay(), c.on);
        EXPECT_EQ(musicSource->mute, !c.on);
        EXPECT_EQ(sfxSource->mute, !c.on);
        EXPECT_EQ(Shown(*musicToggle), (c.on ? onSprite : offSprite).get());
        EXPECT_EQ(Shown(*sfxToggle), (c.on ? onSprite : offSprite).get());

        Click(*musicToggle);
        Click(*sfxToggle);
        // The fallback 99 is neither 0 nor 1, so a key that was never written fails the check.
        EXPECT_EQ(f->prefs().GetInt("MusicEnabled", 99), c.storedAfterToggle);
        EXPECT_EQ(f->prefs().GetInt("SfxEnabled", 99), c.storedAfterToggle);
        EXPECT_EQ(music->canPlay(), !c.on);
        EXPECT_EQ(musicSource->mute, c.on);
        EXPECT_EQ(sfxSource->mute, c.on);
        EXPECT_EQ(Shown(*musicToggle), (c.on ? offSprite : onSprite).get()) << "the picture follows the answer";
        EXPECT_EQ(Shown(*sfxToggle), (c.on ? offSprite : onSprite).get());
    }
}

TEST_F(AudioTest, WithMusicStoredOffTheThemeStartsMutedAndATogglePicksItUpMidTheme) {
    Start(0, std::nullopt);
    EXPECT_EQ(Plays(), (std::vector<std::string>{"MusicController theme main muted"}));
    f->StepSeconds(2);
    EXPECT_TRUE(musicSource->isPlaying()) << "muted, not stopped";
    const float before = musicSource->time();
    // Two seconds were stepped; the bound of 1.9 leaves room for rounding to frames. The 60 s
    // theme is far from its loop point, so a smaller time later could only mean a restart.
    EXPECT_GT(before, 1.9f);

    Click(*musicToggle);
    EXPECT_FALSE(musicSource->mute);
    EXPECT_EQ(f->prefs().GetInt("MusicEnabled"), 1);
    f->StepFrames(1);
    EXPECT_GT(musicSource->time(), before) << "heard from where it has got to, not restarted";
    EXPECT_EQ(Plays().size(), 1u) << "the theme is started once";
}

TEST_F(AudioTest, AToggleClickOnlyAsksTheControllerWhichDecidesThePicture) {
    Start(std::nullopt, std::nullopt);
    // With no controller listening, a click raises the request and the picture stays.
    testing::ChannelWatcher watch;
    // Watching starts after Start, so only what the click raises is recorded.
    watch.Watch(MusicEnabledToggle::MusicToggle);
    // The frame step that follows lets the destruction finish before the click.
    f->scene().Destroy(music->gameObject());
    f->StepFrames(1);
    Click(*musicToggle);
    EXPECT_EQ(watch.events, (std::vector<std::string>{"MusicEnabledToggle.MusicToggle []"}));
    EXPECT_EQ(Shown(*musicToggle), onSprite.get());
}

// The results are raised straight on the channel, with no stages controller in the scene; the flag
// picks the clip. Muted starts are still recorded, so the mute shows in the text rather than as a
// missing entry.
TEST_F(AudioTest, ResultsPlayTheirClipOnceAlsoWhileSoundEffectsAreOff) {
    Start(std::nullopt, 0);
    StagesControllerChannels::StageFinished.Raise(0, true);
    StagesControllerChannels::StageFinished.Raise(1, false);
    EXPECT_EQ(Plays(),
              (std::vector<std::string>{"MusicController theme main", "SFXController stage_success one-shot muted",
                                        "SFXController stage_failure one-shot muted"}));
    // No frame runs between the two results, so both 2 s clips are still playing.
    EXPECT_EQ(sfxSource->playingOneShotCount(), 2);
}

// Positive wins over negative, and negative over purchase. Each combination runs twice, once
// pressed through a Button and once through OnPointerClick on an object without one.
TEST_F(AudioTest, AnSfxButtonMakesOnlyItsFirstRequestByPriority) {
    Start(std::nullopt, std::nullopt);
    struct Case {
        const char* name;
        bool positive, negative, purchase;
        const char* sound;  // nullptr: no request
    } cases[] = {
        {"positive", true, false, false, "tap_positive"}, {"negative", false, true, false, "tap_negative"},
        {"purchase", false, false, true, "tap_purchase"}, {"positive and negative", true, true, false, "tap_positive"},
        {"all three", true, true, true, "tap_positive"},  {"negative and purchase", false, true, true, "tap_negative"},
        {"none", false, false, false, nullptr},
    };
    for (const Case& c : cases) {
        for (bool onButton : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (onButton ? " on a UI button" : " on a tapped 3D object"));
            GameObject& o = f->scene().CreateObject("Pressed");
            Button* button = onButton ? &o.AddComponent<Button>() : nullptr;
            auto& b = o.AddComponent<SFXButton>();
            b.isPositive = c.positive;
            b.isNegative = c.negative;
            b.isPurchase = c.purchase;
            // Drops the theme's start and the sounds of earlier cases, so Plays() holds this press
            // alone.
            NullAudioOutput::ClearHistory();
            if (button)
                button->Invoke();
            else
                b.OnPointerClick();
            const auto plays = Plays();
            if (!c.sound) {
                EXPECT_TRUE(plays.empty());
            } else {
                EXPECT_EQ(plays, (std::vector<std::string>{"SFXController " + std::string(c.sound) + " one-shot"}));
            }
            if (button) {
                b.OnPointerClick();  // a UI button is pressed through its Button only
                // A second sound here would mean that one tap on a UI button is heard twice.
                EXPECT_EQ(Plays().size(), plays.size());
            }
            // Removed before the next case, so that just one "Pressed" object is there at a time.
            f->scene().Destroy(o);
            f->StepFrames(1);
        }
    }
}

TEST_F(AudioTest, QuickClicksOverlapTheirOneShotsAndLeaveTheThemeAlone) {
    Start(std::nullopt, std::nullopt);
    GameObject& o = f->scene().CreateObject("StartGameButton");
    auto& button = o.AddComponent<Button>();
    // No flag is set here, yet both presses must sound, so the test also relies on the component's
    // default request.
    o.AddComponent<SFXButton>();
    button.Invoke();
    f->StepFrames(2);
    button.Invoke();
    f->StepFrames(1);
    // The first tap has run for three frames of its 0.3 s clip, so it still counts as long as a
    // frame is shorter than 0.1 s.
    EXPECT_EQ(sfxSource->playingOneShotCount(), 2) << "the second tap does not cut the first";
    EXPECT_TRUE(musicSource->isPlaying());
    // One-shots play beside the source's own clip and must not replace it.
    EXPECT_EQ(musicSource->clip->name, "theme");
}

}  // namespace
}  // namespace pd
